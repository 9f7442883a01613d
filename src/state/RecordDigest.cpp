#include "state/RecordDigest.h"

#include "state/SaveFileError.h"
#include "state/Sha256.h"

namespace fry {
namespace {

constexpr std::size_t kHexSize = 64;

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimEnd(std::string_view t) {
    while (!t.empty() && IsWhite(t.back())) {
        t.remove_suffix(1);
    }
    return t;
}

bool IsHex(std::string_view t) {
    for (const char c : t) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Where the digest member begins (at its separating comma, or just after "{"), when the
// text ends with one as Append writes it; npos otherwise.
std::size_t MemberStart(std::string_view text) {
    const std::string head = "\"" + std::string(RecordDigest::kMember) + "\":\"";
    const std::size_t size = head.size() + kHexSize + 2;  // closing quote and brace
    if (text.size() < size + 1 || text.back() != '}' || text.substr(text.size() - 2, 1) != "\"") {
        return std::string_view::npos;
    }
    const std::size_t start = text.size() - size;
    if (text.substr(start, head.size()) != head || !IsHex(text.substr(start + head.size(), kHexSize))) {
        return std::string_view::npos;
    }
    if (text[start - 1] == ',') {
        return start - 1;
    }
    return text[start - 1] == '{' ? start : std::string_view::npos;
}

// The text that the digest covers: the object without the member.
std::string Body(std::string_view text, std::size_t start) {
    return std::string(text.substr(0, start)) + "}";
}

}  // namespace

std::string RecordDigest::Of(std::string_view body) {
    return Sha256::Hex(Sha256::Of(body));
}

std::string RecordDigest::Append(std::string_view jsonText) {
    const std::string_view text = TrimEnd(jsonText);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '{' || text.back() != '}') {
        return std::string(jsonText);
    }
    const std::size_t existing = MemberStart(text);
    std::string body = existing == std::string_view::npos ? std::string(text) : Body(text, existing);
    const std::string member = "\"" + std::string(kMember) + "\":\"" + Of(body) + "\"}";
    body.pop_back();
    // An empty object takes the member alone; any other gets it after a comma.
    const bool empty = TrimEnd(body).back() == '{';
    return body + (empty ? "" : ",") + member;
}

std::string RecordDigest::Verify(std::string_view jsonText) {
    const std::string_view text = TrimEnd(jsonText);
    const std::size_t start = MemberStart(text);
    if (start == std::string_view::npos) {
        // The member's name followed by a colon: no text value can be followed by one.
        if (text.find("\"" + std::string(kMember) + "\":") != std::string_view::npos) {
            throw SaveFileError("the record's digest is damaged");
        }
        return std::string(jsonText);
    }
    std::string body = Body(text, start);
    const std::size_t hexStart = text.size() - 2 - kHexSize;
    if (Of(body) != text.substr(hexStart, kHexSize)) {
        throw SaveFileError("the record does not match its digest (the file is damaged)");
    }
    return body;
}

}  // namespace fry
