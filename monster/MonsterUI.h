#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace ma {

// A monster's identity for the match: the nickname and colour its labels, standings row, marker
// and level ring show. Dealt once at the start of a match; everyone reads it, only Init writes.
class MonsterUI : public Component {
public:
    void Init(std::string nick, ma::Color color);

    const std::string& NickName() const { return _nickName; }
    ma::Color Color() const { return _color; }

private:
    std::string _nickName;
    ma::Color _color;
};

}  // namespace ma
