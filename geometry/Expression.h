#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin::geometry {

// A malformed expression or a name nothing defines; always a fault in a
// piece's description, reported with the byte position.
class ExpressionError : public std::logic_error {
public:
    ExpressionError(const std::string& message, std::size_t position)
        : std::logic_error(message), position_(position) {}
    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

// An arithmetic expression over named values in centimetres, parsed once:
//   12.5            a number (a dot as the decimal separator)
//   Label5, neck    a named value: a label's dimension or a parameter
//   A.x, A.y        a coordinate of a point defined earlier on the piece
//   + - * / ( )     with the usual precedence; a leading - negates
//   sqrt(e) min(a, b) max(a, b) hypot(a, b)
//   sin(d) cos(d) tan(d) atan2(y, x)   angles in degrees
class Expression {
public:
    static Expression parse(std::string_view source);

    using Lookup = std::function<double(const std::string& name)>;
    double evaluate(const Lookup& lookup) const;

    const std::string& source() const { return source_; }
    // Every name the expression reads, in order of appearance.
    const std::vector<std::string>& names() const { return names_; }

    struct Node;

private:
    std::string source_;
    std::shared_ptr<const Node> root_;
    std::vector<std::string> names_;
};

}  // namespace tavelin::geometry
