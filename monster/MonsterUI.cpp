/*
 * Stores the nickname and colour, replacing any earlier pair.
 */
#include "monster/MonsterUI.h"

#include <utility>

namespace ma {

void MonsterUI::Init(std::string nick, ma::Color color) {
    _nickName = std::move(nick);
    _color = color;
}

}  // namespace ma
