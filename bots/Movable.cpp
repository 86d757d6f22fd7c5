/*
 * Keeps the mover that a strategy's Move() steers later.
 */
#include "bots/Movable.h"

#include "monster/MoveHandler.h"

namespace ma {

void Movable::Init(ma::MoveHandler& moveHandler) {
    MoveHandler = &moveHandler;
}

}  // namespace ma
