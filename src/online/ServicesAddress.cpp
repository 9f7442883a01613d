/*
 * Checks a server address and returns it without trailing slashes, or refuses it with a reason.
 * Read splits the text into scheme, host with port, and path, and tests each in turn. IsLoopback
 * decides whether plain http is allowed, so Read asks it last, on text whose characters have
 * already been checked.
 */
#include "online/ServicesAddress.h"

#include <algorithm>
#include <cctype>

namespace fry {
namespace {

std::optional<std::string> Refuse(std::string* why, const std::string& reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}

bool IsHostCharacter(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return std::isalnum(c) || ch == '-' || ch == '.' || ch == '[' || ch == ']' || ch == ':';
}

}  // namespace

std::optional<std::string> ServicesAddress::Read(std::string_view url, std::string* why) {
    std::string text(url);
    while (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    const bool https = text.rfind("https://", 0) == 0;
    const bool http = text.rfind("http://", 0) == 0;
    if (!https && !http) {
        return Refuse(why, "the server's address must start with https://");
    }
    const std::string rest = text.substr(https ? 8 : 7);
    const auto slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    const std::string path = slash == std::string::npos ? "" : rest.substr(slash);
    // A user name or password is refused here as well, since '@' is no host character.
    if (authority.empty() || !std::all_of(authority.begin(), authority.end(), IsHostCharacter)) {
        return Refuse(why, "the server's address has no host, or one with characters a host cannot have");
    }
    if (path.find_first_of("?#@ \\") != std::string::npos ||
        !std::all_of(path.begin(), path.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; })) {
        return Refuse(why, "the server's address may have a path, but no query, fragment or spaces");
    }
    if (http && !IsLoopback(text)) {
        return Refuse(why, "the server's address must use https:// (plain http:// only to this machine)");
    }
    return text;
}

bool ServicesAddress::IsLoopback(std::string_view address) {
    const auto scheme = address.find("://");
    const std::string_view rest = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
    std::string host(rest.substr(0, rest.find('/')));
    // The host without the port; an IPv6 literal keeps its brackets.
    if (!host.empty() && host.front() == '[') {
        // "[::1]:80" gives "[::1]". Without a closing bracket find gives npos, npos + 1 wraps to
        // 0, and the empty host matches nothing below.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    // The digits-and-dots test keeps out a DNS name that merely begins with "127.".
    const bool ipv4Loopback = host.rfind("127.", 0) == 0 && std::all_of(host.begin(), host.end(), [](char c) {
                                  return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                              });
    return host == "localhost" || host == "[::1]" || ipv4Loopback;
}

}  // namespace fry
