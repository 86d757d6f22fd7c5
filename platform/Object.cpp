/*
 * Gives each object a table slot, reusing the last freed one first, and raises the slot's
 * generation at destruction so older handles stop matching.
 */
#include "platform/Object.h"

#include <vector>

namespace ma {

namespace {
struct SlotTable {
    std::vector<std::uint32_t> generations{1};  // slot 0 is never handed out
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}
}  // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (!table.free.empty()) {
        slot_ = table.free.back();
        table.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        // Growth may move the array, so the pointer and count IsAlive reads are refreshed here.
        generations_ = table.generations.data();
        slotCount_ = static_cast<std::uint32_t>(table.generations.size());
    }
    generation_ = table.generations[slot_];
}

Object::~Object() {
    SlotTable& table = Slots();
    ++table.generations[slot_];
    table.free.push_back(slot_);
}

}  // namespace ma
