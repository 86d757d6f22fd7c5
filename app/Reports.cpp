/*
 * Turns a played match or a saved profile into a report, as text for a reader or as JSON for a
 * program. The match reports set the profile from before the match against the one from after it,
 * and take the course of play from the summary. Text and JSON share the helpers that name scenes,
 * find the skin being earned and look up the played mode, so a change there reaches both. The text
 * rounds points and leaves out lines that have nothing to tell, while the JSON keeps the numbers
 * unrounded. The functions only read their arguments and keep no state between calls.
 */
#include "app/Reports.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/SceneRegistry.h"
#include "platform/TextFormat.h"

namespace ma::cli {

namespace {

using Json = nlohmann::ordered_json;

std::string Whole(float value) {
    return Format("{0:0}", {value});
}

// An index the registry does not know still gets a usable name: 7 becomes "scene 7", and Place
// then gives "scene 7 (scene 7)".
std::string SceneName(const SceneRegistry& scenes, int buildIndex) {
    const SceneRegistry::Entry* entry = scenes.Find(buildIndex);
    return entry ? entry->name : "scene " + std::to_string(buildIndex);
}

std::string Place(const SceneRegistry& scenes, int buildIndex) {
    return SceneName(scenes, buildIndex) + " (scene " + std::to_string(buildIndex) + ")";
}

// "3673 points", "4 kills", "45.7%".
std::string RecordText(const std::string& kind, float value) {
    // Two kinds have their own unit and number format; a kind not named here is printed as points,
    // so a new one needs its own line.
    if (kind == "kills") return Format("{0}", {value}) + " kills";
    if (kind == "destroyed") return Format("{0:0.0}", {value}) + "%";
    return Whole(value) + " points";
}

// The stars a row pays, as the board shows them; -1 when its text is no number.
int StarsOf(const std::string& text) {
    int stars = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stars);
    // The number has to take up the whole text: "12" gives 12, but "12x" stops before the end and
    // gives -1, as does an empty text, which from_chars refuses.
    return error == std::errc() && end == text.data() + text.size() ? stars : -1;
}

// A negative number brings its own minus sign, so only the plus is added: 5 gives "+5", 0 gives
// "+0" and -3 gives "-3".
std::string Signed(int change) {
    return (change >= 0 ? "+" : "") + std::to_string(change);
}

// The skin the match's points went to: the one being earned before it.
struct SkinChange {
    std::string name;
    float before = 0.0f;
    float after = 0.0f;
    bool unlocked = false;
    // Empty when no skin follows this one.
    std::string next;
};

// Picks the skin from the profile before the match and finds it again by name in the one after it.
// Asking the later profile for its skin to earn could name a different skin once this one is
// unlocked. Nothing comes back when no skin was being earned or the name is not found; PrintMatch
// and MatchJson each have a branch for that.
std::optional<SkinChange> SkinChangeOf(const MatchRecord& match) {
    const SkinProgress* before = match.before.SkinToEarn();
    const SkinProgress* after = before ? match.after.Skin(before->name) : nullptr;
    if (!before || !after) return std::nullopt;
    const SkinProgress* next = match.after.SkinAfter(after->name);
    return SkinChange{before->name, before->percent, after->percent, after->unlocked,
                      next ? next->name : std::string()};
}

// Progress as the unlock screen shows it: a whole percentage, at most 100.
std::string Percent(float percent) {
    // The cap comes before the formatting, so 130 gives "100%". MatchJson and StatusJson write the
    // percentage without it.
    return Whole(std::min(percent, 100.0f)) + "%";
}

// The mode is looked up by the name in the summary, so the same mode is compared in both profiles
// even if the picked mode has changed since. The result is null when the profile has no such mode,
// hence the double check in the callers.
const ModeProgress* PlayedMode(const MatchRecord& match, const SavedProfile& profile) {
    return profile.Mode(match.summary.gameMode);
}

}  // namespace

// Writes the report from top to bottom, each block testing for itself whether it has data. A match
// left early thus still gets its stars, rank and coins lines, with whatever the two profiles hold.
void PrintMatch(std::ostream& out, const MatchRecord& match, const SceneRegistry& scenes) {
    const PlaySummary& s = match.summary;
    if (match.income > 0) {
        out << "passive income collected in the menu: +" << match.income << " coins\n";
    }
    out << "match " << match.number << ": " << s.gameMode << " at " << Place(scenes, s.buildIndex)
        << "\n";
    if (!s.matchEnded) {
        out << "  left after " << Whole(s.gameSeconds)
            << " s of play, before the match ended: nothing is paid for it\n";
    } else {
        out << "  ended after " << Whole(s.gameSeconds) << " s: " << s.endReason << "\n";
    }
    // The board with its points and stars has precedence; the plain standings are printed only
    // when there is no board. Either way the position is given out of the length of the list that
    // was printed, but "won" or "lost" appears only with a board.
    if (!s.resultBoard.empty()) {
        out << "  result board:\n";
        for (const ResultRow& row : s.resultBoard) {
            out << "    " << row.position << ". " << row.nickname << ": " << Whole(row.points)
                << " points, " << row.stars << " stars\n";
        }
        out << "  position " << s.playerPosition << " of " << s.resultBoard.size() << ": "
            << (s.playerPosition == 1 ? "won" : "lost") << "\n";
    } else if (!s.standings.empty()) {
        out << "  standings when play stopped:\n";
        // The index counts from 0 and the printed place from 1.
        for (std::size_t i = 0; i < s.standings.size(); ++i) {
            out << "    " << i + 1 << ". " << s.standings[i] << "\n";
        }
        out << "  position " << s.playerPosition << " of " << s.standings.size() << "\n";
    }
    if (s.hasPlayer) {
        out << "  points " << Whole(s.points) << ", level " << s.level << ", kills " << s.kills
            << ", collectibles eaten " << s.eaten << "\n";
    }
    const SavedProfile& a = match.before;
    const SavedProfile& b = match.after;
    // The change is worked out from the two profiles: 120 before and 135 after print "120 -> 135
    // (+15)".
    out << "  stars: " << a.stars << " -> " << b.stars << " (" << Signed(b.stars - a.stars)
        << ")\n";
    out << "  rank: " << a.rankNumber << " -> " << b.rankNumber
        << (b.rankNumber > a.rankNumber ? " (rank up)" : "") << "\n";
    out << "  coins: " << a.coins << " -> " << b.coins << " (" << Signed(b.coins - a.coins)
        << ")\n";
    if (const auto skin = SkinChangeOf(match)) {
        out << "  skin progress: " << skin->name << " " << Percent(skin->before) << " -> "
            << Percent(skin->after);
        // The next skin is named only after an unlock; an empty name there means that none
        // follows.
        if (skin->unlocked) {
            out << ", unlocked"
                << (skin->next.empty() ? "; every skin is unlocked" : "; next " + skin->next);
        }
        out << "\n";
    } else {
        out << "  skin progress: every skin is unlocked\n";
    }
    const ModeProgress* modeBefore = PlayedMode(match, a);
    const ModeProgress* modeAfter = PlayedMode(match, b);
    // Both lookups must succeed, since each line below reads from both profiles. The name, the
    // record's kind and the number of locations come from the later one.
    if (modeBefore && modeAfter) {
        out << "  record of " << modeAfter->name << ": "
            << RecordText(modeAfter->recordKind, modeBefore->record) << " -> "
            << RecordText(modeAfter->recordKind, modeAfter->record)
            << (modeAfter->record > modeBefore->record ? " (new record)" : "") << "\n";
        out << "  locations of " << modeAfter->name << " won: " << modeBefore->completed << " -> "
            << modeAfter->completed << " of " << modeAfter->locations.size() << "\n";
    }
    // The next match follows the mode picked in the later profile, which need not be the one just
    // played. A negative index means there is no location to name, and the line is left out.
    if (const ModeProgress* next = b.Mode(b.pickedMode); next && next->next >= 0) {
        out << "  next match: " << next->name << " at " << Place(scenes, next->next) << "\n";
    }
}

// Carries the facts of PrintMatch as data. The JSON type keeps keys in the order they are first
// assigned, so the order of these statements is the order of the output.
Json MatchJson(const MatchRecord& match, const SceneRegistry& scenes) {
    const PlaySummary& s = match.summary;
    const SavedProfile& a = match.before;
    const SavedProfile& b = match.after;
    Json json;
    json["match"] = match.number;
    json["income"] = match.income;
    json["mode"] = s.gameMode;
    json["location"] = {{"buildIndex", s.buildIndex}, {"name", SceneName(scenes, s.buildIndex)}};
    json["ended"] = s.matchEnded;
    json["end"] = ToString(s.end);
    json["seconds"] = s.gameSeconds;
    // All three conditions are needed: a player who leaves while in first place has position 1 but
    // has not won.
    json["won"] = s.matchEnded && !s.resultBoard.empty() && s.playerPosition == 1;
    json["position"] = s.playerPosition;
    // Written in every case, while PrintMatch leaves its line out when the summary has no player.
    json["player"] = {
        {"points", s.points}, {"level", s.level}, {"kills", s.kills}, {"eaten", s.eaten}};
    // Made an array at the start so that a match without a board gives [] and not null.
    Json board = Json::array();
    for (const ResultRow& row : s.resultBoard) {
        board.push_back({{"position", row.position},
                         {"nickname", row.nickname},
                         {"points", row.points},
                         {"stars", StarsOf(row.stars)},
                         {"player", row.player}});
    }
    json["resultBoard"] = board;
    // "paid" is the summary's own figure, while the other two come from the profiles; none is
    // worked out from the others.
    json["stars"] = {{"before", a.stars}, {"after", b.stars}, {"paid", s.starsPaid}};
    json["rank"] = {{"before", a.rankNumber}, {"after", b.rankNumber}};
    json["coins"] = {{"before", a.coins}, {"after", b.coins}};
    if (const auto skin = SkinChangeOf(match)) {
        json["skin"] = {{"name", skin->name},
                        {"before", skin->before},
                        {"after", skin->after},
                        {"unlocked", skin->unlocked},
                        {"next", skin->next}};
    } else {
        // A missing skin is an explicit null, whereas "record", "locationsWon" and "next" are left
        // out altogether when they have no data. A reader has to allow for both.
        json["skin"] = nullptr;
    }
    const ModeProgress* modeBefore = PlayedMode(match, a);
    const ModeProgress* modeAfter = PlayedMode(match, b);
    if (modeBefore && modeAfter) {
        json["record"] = {{"mode", modeAfter->name},
                          {"kind", modeAfter->recordKind},
                          {"before", modeBefore->record},
                          {"after", modeAfter->record}};
        json["locationsWon"] = {{"before", modeBefore->completed},
                                {"after", modeAfter->completed},
                                {"of", modeAfter->locations.size()}};
    }
    json["matchNumber"] = {{"before", a.matchNumber}, {"after", b.matchNumber}};
    if (const ModeProgress* next = b.Mode(b.pickedMode); next && next->next >= 0) {
        json["next"] = {{"mode", next->name},
                        {"buildIndex", next->next},
                        {"location", SceneName(scenes, next->next)}};
    }
    json["offers"] = {{"offers", s.offers.offers},
                      {"watchPressed", s.offers.watchPressed},
                      {"declined", s.offers.declined},
                      {"advertisementsShown", s.offers.advertisementsShown}};
    return json;
}

// Prints one profile as it stands, with no comparison. Skins and modes keep the order they have in
// the profile.
void PrintStatus(std::ostream& out, const SavedProfile& p, const std::string& where,
                 const SceneRegistry& scenes) {
    out << "profile: " << where << "\n";
    out << "  rank " << p.rankNumber << ", " << p.stars << " stars";
    // A negative number means there is no next rank to announce; StatusJson writes null for it.
    if (p.nextRankStars >= 0) out << " (the next rank at " << p.nextRankStars << ")";
    out << "\n  coins: " << p.coins << "\n  upgrades:\n";
    for (const UpgradeProgress& upgrade : p.upgrades) {
        out << "    " << upgrade.name << ": level " << upgrade.level << ", value "
            << Format("{0}", {upgrade.value}) << ", next level " << upgrade.price << " coins\n";
    }
    out << "  skins (wearing " << (p.wornSkin.empty() ? "none" : p.wornSkin) << "):\n";
    for (const SkinProgress& skin : p.skins) {
        out << "    " << skin.name << ": ";
        // An unlocked skin needs no progress figures, so the rest of the loop is for locked ones.
        if (skin.unlocked) {
            out << "unlocked\n";
            continue;
        }
        out << Percent(skin.percent) << " (" << Whole(skin.points) << " of "
            << Whole(skin.pointsToUnlock) << " points)"
            << (&skin == p.SkinToEarn() ? ", being earned" : "") << "\n";
    }
    out << "  modes (the next match: " << p.pickedMode << ", match number " << p.matchNumber
        << "):\n";
    for (const ModeProgress& mode : p.modes) {
        out << "    " << mode.name << (mode.tutorial ? " (tutorial)" : "") << ": " << mode.completed
            << " of " << mode.locations.size() << " locations won";
        if (mode.next >= 0) out << ", next " << Place(scenes, mode.next);
        out << ", record " << RecordText(mode.recordKind, mode.record) << "\n";
    }
}

// Gives the profile as data, including what the text leaves out, such as the points of unlocked
// skins and each mode's list of locations.
Json StatusJson(const SavedProfile& p, const std::string& where, const SceneRegistry& scenes) {
    Json json;
    json["profile"] = where;
    json["rank"] = p.rankNumber;
    json["stars"] = p.stars;
    // Both branches are wrapped in Json because the two sides of ?: need a common type, which a
    // number and null do not have.
    json["nextRankStars"] = p.nextRankStars >= 0 ? Json(p.nextRankStars) : Json(nullptr);
    json["coins"] = p.coins;
    Json upgrades = Json::array();
    for (const UpgradeProgress& upgrade : p.upgrades) {
        upgrades.push_back({{"name", upgrade.name},
                            {"level", upgrade.level},
                            {"value", upgrade.value},
                            {"price", upgrade.price}});
    }
    json["upgrades"] = upgrades;
    json["wornSkin"] = p.wornSkin;
    const SkinProgress* earning = p.SkinToEarn();
    json["earningSkin"] = earning ? Json(earning->name) : Json(nullptr);
    Json skins = Json::array();
    for (const SkinProgress& skin : p.skins) {
        skins.push_back({{"name", skin.name},
                         {"points", skin.points},
                         {"pointsToUnlock", skin.pointsToUnlock},
                         {"percent", skin.percent},
                         {"unlocked", skin.unlocked}});
    }
    json["skins"] = skins;
    json["pickedMode"] = p.pickedMode;
    json["tutorialCompleted"] = p.tutorialCompleted;
    json["matchNumber"] = p.matchNumber;
    Json modes = Json::array();
    for (const ModeProgress& mode : p.modes) {
        Json locations = Json::array();
        for (int index : mode.locations) {
            locations.push_back({{"buildIndex", index}, {"name", SceneName(scenes, index)}});
        }
        modes.push_back({{"name", mode.name},
                         {"tutorial", mode.tutorial},
                         {"locations", locations},
                         {"won", mode.completed},
                         {"next", mode.next},
                         {"record", mode.record},
                         {"recordKind", mode.recordKind}});
    }
    json["modes"] = modes;
    return json;
}

}  // namespace ma::cli
