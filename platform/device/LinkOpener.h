#pragma once

#include <string>
#include <string_view>

namespace ma {

// Opens a web address in the user's browser. The desktop has one (XdgLinkOpener); headless
// there is none, and the engine's Device only notes what was asked.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

// An address a browser may be handed: http or https, no white space or control characters, at
// most kMaxWebAddress bytes. Anything else (a file path, an option, a script) is no address.
inline constexpr std::size_t kMaxWebAddress = 2048;
bool IsWebAddress(std::string_view url);

}  // namespace ma
