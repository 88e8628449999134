/*
 * Splits a JNI signature into argument types and a result type, then checks values against the
 * arguments. parse() walks the text with one position that readType() advances, and it rejects the
 * whole text at the first part that does not fit. Parsing is wider than accepting: arrays and
 * other classes parse, but no value fits them as arguments.
 */
#include "engine/platform/JniSignature.h"

namespace engine {

namespace {

// Reads one type starting at pos; empty when there is none there.
std::string readType(const std::string& text, std::size_t& pos) {
    std::size_t start = pos;
    // Array brackets stay part of the type, so "[[I" is read as one argument; brackets with no
    // element type after them are refused.
    while (pos < text.size() && text[pos] == '[')
        ++pos;
    if (pos >= text.size())
        return "";
    char c = text[pos];
    if (c == 'L') {
        std::size_t end = text.find(';', pos);
        if (end == std::string::npos || end == pos + 1)
            return "";
        pos = end + 1;
    } else if (std::string("ZBCSIJFD").find(c) != std::string::npos) {
        ++pos;
    } else {
        return "";
    }
    return text.substr(start, pos - start);
}

bool fits(const std::string& type, const Value& value) {
    if (type == "I" || type == "J" || type == "F" || type == "D")
        return value.isNumber();
    if (type == "Z")
        return value.isBool() || value.isInt();
    if (type == "Ljava/lang/String;")
        return value.isString();
    return false;
}

}  // namespace

std::optional<JniSignature> JniSignature::parse(const std::string& text) {
    if (text.empty() || text[0] != '(')
        return std::nullopt;
    JniSignature signature;
    std::size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        std::string type = readType(text, pos);
        if (type.empty())
            return std::nullopt;
        signature.arguments_.push_back(type);
    }
    if (pos >= text.size())
        return std::nullopt;
    ++pos;
    // V counts only as the last character of the text, so "()V" is void. "()VV" goes to
    // readType(), which does not know V, and is refused; "()II" fails because a character is left
    // over.
    bool isVoid = pos + 1 == text.size() && text[pos] == 'V';
    signature.result_ = isVoid ? text.substr(pos) : readType(text, pos);
    if (signature.result_.empty() || (!isVoid && pos != text.size()))
        return std::nullopt;
    return signature;
}

bool JniSignature::accepts(const Array& args) const {
    if (args.size() != arguments_.size())
        return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!fits(arguments_[i], args[i]))
            return false;
    return true;
}

}  // namespace engine
