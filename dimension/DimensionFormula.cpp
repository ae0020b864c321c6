/*
 * Turns a formula text into an operator tree and computes the tree against live inputs. The parser
 * pulls one token at a time from the lexer, so syntax errors from both surface during parsing and
 * carry a byte position. While building nodes it also collects the measurement letters and marks
 * those that stand directly beside div. Evaluation walks the finished tree depth first, asks the
 * inputs for texts at the leaves and hands both operands of an operator to apply. Parsing must
 * come first; after that the tree is only read, so one formula can be evaluated repeatedly with
 * different inputs.
 */
#include "DimensionFormula.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tavelin {

// One node of a parsed formula. Children are owned by their parent; the
// tree is immutable once parsed and shared by copies of the formula.
struct DimensionFormula::Node {
    // Parentheses have no type of their own: they only shape the tree, so "(A)" yields the same
    // Letter node as "A".
    enum class Type { Letter, Whole, Fixed, Text, Shown, Binary };

    Type type = Type::Whole;
    char letter = 0;              // Letter
    bool letterAsText = false;    // Letter: a direct operand of div, read by conversion B
    std::int64_t number = 0;      // Whole: the value; Fixed: ten-thousandths
    std::string text;             // Text: the literal; Shown: the label name
    Operator op = Operator::Add;  // Binary
    // A leaf keeps 1; binary() computes the value for an operator from its two children and checks
    // it against kDeepestNesting.
    int depth = 1;                // levels of the tree from this node down
    std::unique_ptr<const Node> left;
    std::unique_ptr<const Node> right;
};

namespace {

using Node = DimensionFormula::Node;

// ---------------------------------------------------------------------------
// Lexer.

enum class TokenType {
    Letter,
    Number,
    Quoted,
    Shown,
    Div,
    Plus,
    Minus,
    Times,
    Slash,
    LeftParen,
    RightParen,
    End
};

// The text is a view into the formula source, so a token is valid only as long as that source.
// Whatever must outlive parsing is copied into a node.
struct Token {
    TokenType type = TokenType::End;
    std::size_t position = 0;
    std::string_view
        text;  // Letter: the letter; Number: the digits; Quoted: the content; Shown: the label name
};

// Case matters and the name must be exactly one character: "a", "G" and "AB" are all rejected as
// unknown names.
constexpr std::string_view kMeasurementLetters = "ABCDEFJKLMNOTPURXZQ";

// Far beyond any sheet's formula; it keeps parsing, evaluating and freeing a
// formula, which all recurse through its tree, within a small part of the stack.
constexpr int kDeepestNesting = 100;

// Plain ASCII ranges keep the result independent of the locale. Bytes of multi-byte UTF-8
// characters lie outside these ranges, so they never count as digits or name characters.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentifierChar(char c) { return isIdentifierStart(c) || isDigit(c); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Lexer {
public:
    // Keeps a view, not a copy: the source must outlive the lexer and its tokens.
    explicit Lexer(std::string_view source) : source_(source) {}

    // Positions are zero-based byte offsets, so a two-byte multiplication sign moves later
    // positions by two. Being noreturn, it lets callers end a branch here without a return value.
    [[noreturn]] void fail(const std::string& what, std::size_t position) const {
        throw FormulaSyntaxError("Formula \"" + std::string(source_) + "\": " + what +
                                     " at position " + std::to_string(position),
                                 position);
    }

    // At the end of the source pos_ stays put, so further calls keep returning an End token, which
    // is the default type.
    Token next() {
        while (pos_ < source_.size() && isSpace(source_[pos_])) ++pos_;
        Token token;
        token.position = pos_;
        if (pos_ == source_.size()) return token;
        const char c = source_[pos_];
        auto single = [&](TokenType type, std::size_t length) {
            token.type = type;
            token.text = source_.substr(pos_, length);
            pos_ += length;
            return token;
        };
        switch (c) {
            case '+':
                return single(TokenType::Plus, 1);
            case '-':
                return single(TokenType::Minus, 1);
            case '*':
                return single(TokenType::Times, 1);
            case '/':
                return single(TokenType::Slash, 1);
            case '(':
                return single(TokenType::LeftParen, 1);
            case ')':
                return single(TokenType::RightParen, 1);
            case '"':
                return quoted(token);
            default:
                break;
        }
        // The switch sees a single byte, so signs that take several bytes in UTF-8 are compared as
        // whole sequences here and consumed by their full length.
        if (startsWith("\xC3\x97"))
            return single(TokenType::Times, 2);  // U+00D7 multiplication sign
        if (startsWith("\xE2\x88\x92")) return single(TokenType::Minus, 3);  // U+2212 minus sign
        if (isDigit(c)) return number(token);
        if (isIdentifierStart(c)) return word(token);
        fail("unexpected character", pos_);
    }

private:
    bool startsWith(std::string_view part) const { return source_.substr(pos_).starts_with(part); }

    Token quoted(Token token) {
        // There is no escape: the text ends at the next quote and cannot contain one. An empty
        // pair of quotes gives an empty text.
        std::size_t close = source_.find('"', pos_ + 1);
        if (close == std::string_view::npos) fail("unterminated quoted text", pos_);
        token.type = TokenType::Quoted;
        token.text = source_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        return token;
    }

    // Accepts digits, optionally followed by a point and one to four decimals. Parser::number
    // relies on this shape when it pads the decimals. No sign is read here; a minus is always a
    // separate token.
    Token number(Token token) {
        std::size_t start = pos_;
        while (pos_ < source_.size() && isDigit(source_[pos_])) ++pos_;
        if (pos_ < source_.size() && source_[pos_] == '.') {
            ++pos_;
            std::size_t fractionStart = pos_;
            while (pos_ < source_.size() && isDigit(source_[pos_])) ++pos_;
            if (pos_ == fractionStart) fail("digit expected after the decimal point", pos_);
            if (pos_ - fractionStart > 4)
                fail("a fixed constant has at most four decimals", fractionStart);
        }
        // A number must not run into a name: "2A" and "12div 5" fail here, while "12 div 5" is
        // read as three tokens.
        if (pos_ < source_.size() && isIdentifierChar(source_[pos_]))
            fail("operator expected", pos_);
        token.type = TokenType::Number;
        token.text = source_.substr(start, pos_ - start);
        return token;
    }

    // Takes the longest run of name characters before deciding, so "div3" is one unknown name and
    // not div followed by 3.
    Token word(Token token) {
        std::size_t start = pos_;
        while (pos_ < source_.size() && isIdentifierChar(source_[pos_])) ++pos_;
        std::string_view name = source_.substr(start, pos_ - start);
        if (name == "div") {
            token.type = TokenType::Div;
            token.text = name;
            return token;
        }
        if (name == "shown") return shown(token);
        if (name.size() == 1 && kMeasurementLetters.find(name[0]) != std::string_view::npos) {
            token.type = TokenType::Letter;
            token.text = name;
            return token;
        }
        fail("unknown name \"" + std::string(name) + "\" (not a measurement letter, div or shown)",
             start);
    }

    // shown(Label5) or shown(`Label5`)
    Token shown(Token token) {
        // The whole reference, parentheses included, becomes one token, so the parser never sees
        // these parentheses as a group. Spaces may surround the parentheses and the name, but not
        // stand between a backtick and the name.
        skipSpaces();
        if (pos_ >= source_.size() || source_[pos_] != '(')
            fail("\"(\" expected after shown", pos_);
        ++pos_;
        skipSpaces();
        bool backtick = pos_ < source_.size() && source_[pos_] == '`';
        if (backtick) ++pos_;
        std::size_t start = pos_;
        if (pos_ >= source_.size() || !isIdentifierStart(source_[pos_]))
            fail("label name expected", pos_);
        while (pos_ < source_.size() && isIdentifierChar(source_[pos_])) ++pos_;
        token.text = source_.substr(start, pos_ - start);
        // The closing backtick is required exactly when an opening one was read; a lone closing
        // one fails at the check for the parenthesis.
        if (backtick) {
            if (pos_ >= source_.size() || source_[pos_] != '`')
                fail("\"`\" expected after the label name", pos_);
            ++pos_;
        }
        skipSpaces();
        if (pos_ >= source_.size() || source_[pos_] != ')')
            fail("\")\" expected after the label name", pos_);
        ++pos_;
        token.type = TokenType::Shown;
        return token;
    }

    void skipSpaces() {
        while (pos_ < source_.size() && isSpace(source_[pos_])) ++pos_;
    }

    std::string_view source_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// Parser: recursive descent.
//   sum     := product (("+" | "-") product)*
//   product := operand (("*" | "/" | "div") operand)*
//   operand := letter | number | quoted | shown | "(" sum ")"

class Parser {
public:
    // Loads the first token, since the grammar methods expect current_ to hold the next unconsumed
    // token. A bad first token therefore throws from the constructor.
    explicit Parser(std::string_view source) : lexer_(source) { advance(); }

    std::unique_ptr<const Node> parseFormula() {
        std::unique_ptr<Node> root = sum();
        // sum() stops at the first token it cannot use, so leftovers such as the B in "A B" or an
        // unmatched closing parenthesis are caught here.
        if (current_.type != TokenType::End) lexer_.fail("operator expected", current_.position);
        return root;
    }

    // Empties the list, so call it once, after parseFormula has filled it.
    std::vector<char> takeLetters() { return std::move(letters_); }

private:
    void advance() { current_ = lexer_.next(); }

    std::unique_ptr<Node> binary(Operator op, std::size_t position, std::unique_ptr<Node> left,
                                 std::unique_ptr<Node> right) {
        auto node = std::make_unique<Node>();
        node->type = Node::Type::Binary;
        node->op = op;
        // Chains lean left, so each further operator adds a level: "1 + 1 + 1" has depth 3. A flat
        // chain of 99 operators reaches 100 and passes; the next one fails at its own position.
        node->depth = 1 + std::max(left->depth, right->depth);
        if (node->depth > kDeepestNesting) lexer_.fail("formula nested too deeply", position);
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    std::unique_ptr<Node> sum() {
        std::unique_ptr<Node> left = product();
        while (current_.type == TokenType::Plus || current_.type == TokenType::Minus) {
            Operator op = current_.type == TokenType::Plus ? Operator::Add : Operator::Subtract;
            const std::size_t position = current_.position;
            advance();
            // The tree so far becomes the left child, which makes operators of equal rank group
            // from the left: "10 - 4 - 3" is built as (10 - 4) - 3.
            left = binary(op, position, std::move(left), product());
        }
        return left;
    }

    std::unique_ptr<Node> product() {
        std::unique_ptr<Node> left = operand();
        for (;;) {
            Operator op;
            switch (current_.type) {
                case TokenType::Times:
                    op = Operator::Multiply;
                    break;
                case TokenType::Slash:
                    op = Operator::Divide;
                    break;
                case TokenType::Div:
                    op = Operator::WholeDivide;
                    break;
                default:
                    return left;
            }
            const std::size_t position = current_.position;
            advance();
            std::unique_ptr<Node> right = operand();
            // Only a bare letter is marked. In "A * B div C" the left side is already the product
            // node, so A and B are still read as reals and only C is marked. "(A) div 2" does mark
            // A, because a group returns its inner node.
            if (op == Operator::WholeDivide) {
                // A measurement that is a direct operand of div is converted
                // from its text straight to a whole number (conversion B).
                if (left->type == Node::Type::Letter) left->letterAsText = true;
                if (right->type == Node::Type::Letter) right->letterAsText = true;
            }
            left = binary(op, position, std::move(left), std::move(right));
        }
    }

    std::unique_ptr<Node> operand() {
        auto node = std::make_unique<Node>();
        const Token token = current_;
        switch (token.type) {
            case TokenType::Letter:
                node->type = Node::Type::Letter;
                node->letter = token.text[0];
                // A repeated letter is listed once, at its first appearance. Text order equals
                // evaluation order, because operands are evaluated left to right.
                if (std::find(letters_.begin(), letters_.end(), node->letter) == letters_.end()) {
                    letters_.push_back(node->letter);
                }
                break;
            case TokenType::Number:
                number(token, *node);
                break;
            case TokenType::Quoted:
                node->type = Node::Type::Text;
                node->text = std::string(token.text);
                break;
            case TokenType::Shown:
                node->type = Node::Type::Shown;
                node->text = std::string(token.text);
                break;
            case TokenType::LeftParen: {
                // Groups create no nodes, so depth would not notice "((((A))))". Counting the open
                // ones bounds the recursion through sum, product and operand during parsing: 100
                // may be open at once, the next fails.
                if (++parentheses_ > kDeepestNesting)
                    lexer_.fail("formula nested too deeply", token.position);
                advance();
                std::unique_ptr<Node> inner = sum();
                if (current_.type != TokenType::RightParen)
                    lexer_.fail("\")\" expected", current_.position);
                advance();
                --parentheses_;
                return inner;
            }
            case TokenType::End:
                lexer_.fail("operand expected, found the end of the formula", token.position);
            default:
                // Operators and closing parentheses land here. There is no unary minus, so "-5"
                // and "2 * -3" are syntax errors.
                lexer_.fail("operand expected", token.position);
        }
        advance();
        return node;
    }

    void number(const Token& token, Node& node) {
        std::string_view digits = token.text;
        std::size_t point = digits.find('.');
        if (point == std::string_view::npos) {
            std::int32_t value = 0;
            // Parsing into 32 bits sets the range: 2147483647 is accepted, 2147483648 fails. The
            // token holds only digits, so overflow is the only possible error.
            auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (result.ec != std::errc()) lexer_.fail("whole constant too large", token.position);
            node.type = Node::Type::Whole;
            node.number = value;
            return;
        }
        // A constant with a decimal point is fixed: a count of ten-thousandths.
        std::string count(digits.substr(0, point));
        std::string_view fraction = digits.substr(point + 1);
        count += fraction;
        // Padding to four decimals and dropping the point gives the count directly: "1.5" becomes
        // "1", "5" and "000", hence 15000. The subtraction cannot wrap because the lexer allows at
        // most four decimals. The largest constant is 922337203685477.5807.
        count.append(4 - fraction.size(), '0');
        std::int64_t value = 0;
        auto result = std::from_chars(count.data(), count.data() + count.size(), value);
        if (result.ec != std::errc()) lexer_.fail("fixed constant too large", token.position);
        node.type = Node::Type::Fixed;
        node.number = value;
    }

    Lexer lexer_;
    // The one token of lookahead; it has been read but not yet consumed.
    Token current_;
    std::vector<char> letters_;
    int parentheses_ = 0;  // open at the current token
};

// ---------------------------------------------------------------------------
// Evaluation: depth first, left operand before right.

DimValue evaluateNode(const Node& node, FormulaInputs& inputs, const Notation& notation) {
    switch (node.type) {
        case Node::Type::Letter: {
            // Asked anew for each occurrence, so "A * A" reads the box twice. A marked letter
            // stays text and apply converts it; otherwise a text that is no number throws
            // ConversionFailure right here.
            std::string text = inputs.measurementText(node.letter);
            if (node.letterAsText) return DimValue::text(std::move(text));
            return DimValue::real(textToReal(text, notation));
        }
        case Node::Type::Whole:
            // The cast loses nothing, since the parser read the constant as a 32-bit number.
            return DimValue::whole(static_cast<std::int32_t>(node.number));
        case Node::Type::Fixed:
            return DimValue::fixed(node.number);
        case Node::Type::Text:
            return DimValue::text(node.text);
        case Node::Type::Shown:
            return DimValue::text(inputs.shownText(node.text));
        case Node::Type::Binary: {
            // Separate statements fix the order. As arguments of one call the operands could be
            // evaluated in either order, and when both fail it would be open which failure the
            // user sees.
            DimValue left = evaluateNode(*node.left, inputs, notation);
            DimValue right = evaluateNode(*node.right, inputs, notation);
            return apply(node.op, left, right, notation);
        }
    }
    // Each node type returns above; this only gives the function a value on its formal last path.
    return DimValue::whole(0);
}

}  // namespace

// The parser works on views of the caller's text, which need only live through this call: nodes
// hold their own strings and the formula keeps a copy of the source. The letters are taken after
// parseFormula, as the list is empty before. On a syntax error no formula is returned.
DimensionFormula DimensionFormula::parse(std::string_view source) {
    Parser parser(source);
    DimensionFormula formula;
    formula.root_ = parser.parseFormula();
    formula.letters_ = parser.takeLetters();
    formula.source_ = std::string(source);
    return formula;
}

// A default-constructed formula has no tree and is reported as a logic error, unlike a
// ConversionFailure, which stems from the input texts and passes through to the caller.
DimValue DimensionFormula::evaluate(FormulaInputs& inputs, const Notation& notation) const {
    if (!root_)
        throw std::logic_error("DimensionFormula::evaluate on a formula that was not parsed");
    return evaluateNode(*root_, inputs, notation);
}

std::vector<char> DimensionFormula::letters() const { return letters_; }

}  // namespace tavelin
