/*
 * Turns the text of a formula into a tree of nodes and computes a number from it.
 * Expression::parse runs a recursive descent in which the parser's methods share one read position
 * and add the names they meet to the expression's list; a fault in the text throws
 * ExpressionError. Expression::evaluate then walks the finished tree as often as wanted and asks
 * the caller's lookup for the value of each name, so one parsed expression serves different sets
 * of values.
 */
#include "Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tavelin::geometry {

// The kind decides which fields count: number for Number, name for Name and Call. Negate has one
// operand, the four binary kinds have two in source order, and a Call has as many as its
// function's arity. evaluateNode relies on these counts without checking them.
struct Expression::Node {
    enum class Kind { Number, Name, Negate, Add, Subtract, Multiply, Divide, Call };
    Kind kind = Kind::Number;
    double number = 0;
    std::string name;  // a named value, or the function called
    std::vector<std::shared_ptr<const Node>> operands;
};

namespace {

using Node = Expression::Node;
using NodePointer = std::shared_ptr<const Node>;

std::shared_ptr<Node> makeNode(Node::Kind kind) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    return node;
}

constexpr double degree = 3.14159265358979323846 / 180;

// apply reads its vector without looking at the size, so arity must match what the lambda uses;
// Parser::call holds each call to it.
struct Function {
    std::string_view name;
    std::size_t arity;
    double (*apply)(const std::vector<double>&);
};

const Function functions[] = {
    {"sqrt", 1, [](const std::vector<double>& a) { return std::sqrt(a[0]); }},
    {"min", 2, [](const std::vector<double>& a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const std::vector<double>& a) { return std::max(a[0], a[1]); }},
    {"hypot", 2, [](const std::vector<double>& a) { return std::hypot(a[0], a[1]); }},
    {"sin", 1, [](const std::vector<double>& a) { return std::sin(a[0] * degree); }},
    {"cos", 1, [](const std::vector<double>& a) { return std::cos(a[0] * degree); }},
    {"tan", 1, [](const std::vector<double>& a) { return std::tan(a[0] * degree); }},
    {"atan2", 2, [](const std::vector<double>& a) { return std::atan2(a[0], a[1]) / degree; }},
};

const Function* findFunction(std::string_view name) {
    for (const Function& function : functions) {
        if (function.name == name) return &function;
    }
    return nullptr;
}

class Parser {
public:
    Parser(std::string_view source, std::vector<std::string>& names)
        : source_(source), names_(names) {}

    NodePointer parseWhole() {
        NodePointer root = sum();
        skipBlanks();
        // sum stops at the first sign it cannot use, so leftovers show up here: "1 2" stops after
        // the 1 and fails at position 2.
        if (at_ != source_.size()) fail("unexpected text");
        return root;
    }

private:
    NodePointer sum() {
        NodePointer left = product();
        // Folding each new term into left groups from the left: 20 - 5 - 3 becomes (20 - 5) - 3 =
        // 12, where recursing on the right would give 18.
        for (;;) {
            if (accept('+')) {
                left = binary(Node::Kind::Add, left, product());
            } else if (accept('-')) {
                left = binary(Node::Kind::Subtract, left, product());
            } else {
                return left;
            }
        }
    }

    NodePointer product() {
        NodePointer left = unary();
        for (;;) {
            if (accept('*')) {
                left = binary(Node::Kind::Multiply, left, unary());
            } else if (accept('/')) {
                left = binary(Node::Kind::Divide, left, unary());
            } else {
                return left;
            }
        }
    }

    NodePointer unary() {
        if (accept('-')) {
            auto node = makeNode(Node::Kind::Negate);
            // Calling itself lets signs repeat, so --3 is 3. Only the next factor is negated: -2 +
            // 5 is 3, not -7.
            node->operands.push_back(unary());
            return node;
        }
        return primary();
    }

    NodePointer primary() {
        skipBlanks();
        if (accept('(')) {
            NodePointer inner = sum();
            expect(')');
            return inner;
        }
        if (at_ < source_.size() && (std::isdigit(byte()) || source_[at_] == '.')) return number();
        if (at_ < source_.size() && (std::isalpha(byte()) || source_[at_] == '_')) return name();
        fail("a number, a name or ( expected");
    }

    NodePointer number() {
        double value = 0;
        const char* begin = source_.data() + at_;
        // from_chars ignores the locale, so the separator is a dot everywhere. On failure at_
        // still stands at the number's first character, which is the position reported.
        const auto [end, error] = std::from_chars(begin, source_.data() + source_.size(), value);
        if (error != std::errc()) fail("malformed number");
        at_ += static_cast<std::size_t>(end - begin);
        auto node = makeNode(Node::Kind::Number);
        node->number = value;
        return node;
    }

    NodePointer name() {
        const std::size_t start = at_;
        while (at_ < source_.size() && (std::isalnum(byte()) || source_[at_] == '_')) ++at_;
        std::string word(source_.substr(start, at_ - start));
        skipBlanks();
        if (at_ < source_.size() && source_[at_] == '(') return call(word, start);
        // A dot counts as part of the name only with x or y right after it; the bound on at_ + 1
        // keeps that look ahead inside the text.
        if (at_ + 1 < source_.size() && source_[at_] == '.' &&
            (source_[at_ + 1] == 'x' || source_[at_ + 1] == 'y')) {
            word += source_.substr(at_, 2);
            at_ += 2;
        }
        // A repeated name is listed once, at its first appearance. Function names have already
        // gone to call and never get here.
        if (std::find(names_.begin(), names_.end(), word) == names_.end()) names_.push_back(word);
        auto node = makeNode(Node::Kind::Name);
        node->name = std::move(word);
        return node;
    }

    NodePointer call(const std::string& word, std::size_t start) {
        const Function* function = findFunction(word);
        if (!function) fail("unknown function " + word, start);
        expect('(');
        auto node = makeNode(Node::Kind::Call);
        node->name = word;
        node->operands.push_back(sum());
        while (accept(',')) node->operands.push_back(sum());
        expect(')');
        // Evaluation indexes the arguments unchecked, so a wrong count has to end here. The error
        // points at the function's name, not at the closing bracket.
        if (node->operands.size() != function->arity) fail("wrong number of arguments", start);
        return node;
    }

    static NodePointer binary(Node::Kind kind, NodePointer left, NodePointer right) {
        auto node = makeNode(kind);
        node->operands = {std::move(left), std::move(right)};
        return node;
    }

    // The character functions of <cctype> are undefined for negative values, which a plain char
    // may hold for bytes above 127. Callers check at_ against the size first.
    unsigned char byte() const { return static_cast<unsigned char>(source_[at_]); }

    void skipBlanks() {
        while (at_ < source_.size() && std::isspace(byte())) ++at_;
    }

    // Blanks are consumed even when the sign does not match, so a failure reported afterwards
    // points at the next visible character or the end of the text.
    bool accept(char sign) {
        skipBlanks();
        if (at_ < source_.size() && source_[at_] == sign) {
            ++at_;
            return true;
        }
        return false;
    }

    void expect(char sign) {
        if (!accept(sign)) fail(std::string("'") + sign + "' expected");
    }

    // Being noreturn lets primary end on a call to it without returning a value.
    [[noreturn]] void fail(const std::string& message) { fail(message, at_); }
    [[noreturn]] void fail(const std::string& message, std::size_t position) {
        throw ExpressionError(message + " in '" + std::string(source_) + "'", position);
    }

    std::string_view source_;
    std::vector<std::string>& names_;
    std::size_t at_ = 0;
};

// The lookup runs once for each appearance of a name, in no fixed order between the two sides of
// an operator, and whatever it throws passes through to the caller.
double evaluateNode(const Node& node, const Expression::Lookup& lookup) {
    auto operand = [&](std::size_t i) { return evaluateNode(*node.operands[i], lookup); };
    switch (node.kind) {
        case Node::Kind::Number:
            return node.number;
        case Node::Kind::Name:
            return lookup(node.name);
        case Node::Kind::Negate:
            return -operand(0);
        case Node::Kind::Add:
            return operand(0) + operand(1);
        case Node::Kind::Subtract:
            return operand(0) - operand(1);
        case Node::Kind::Multiply:
            return operand(0) * operand(1);
        case Node::Kind::Divide:
            return operand(0) / operand(1);
        case Node::Kind::Call: {
            std::vector<double> arguments;
            for (std::size_t i = 0; i < node.operands.size(); ++i) arguments.push_back(operand(i));
            // The parser refuses unknown functions, so the search cannot come back null here.
            return findFunction(node.name)->apply(arguments);
        }
    }
    return 0;
}

}  // namespace

Expression Expression::parse(std::string_view source) {
    Expression expression;
    // The parser keeps just a view of the text, so it is given the expression's own copy.
    expression.source_ = std::string(source);
    expression.root_ = Parser(expression.source_, expression.names_).parseWhole();
    return expression;
}

double Expression::evaluate(const Lookup& lookup) const { return evaluateNode(*root_, lookup); }

}  // namespace tavelin::geometry
