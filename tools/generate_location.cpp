// generate-location: writes a location file of a grid city from its parameters.
//
//   generate-location --seed 7 --blocks 6 5 --out content/riverside.json
//   generate-location --from content/riverside.json --out content/riverside.json
//
// --from starts from the parameters recorded in a file the generator wrote; options given
// beside it change those.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/LocationGenerator.h"
#include "tools/LocationParameters.h"

namespace {

using ma::tools::LocationParameters;

// Takes only the "generator" member of the location file; the rest of the city is ignored and
// built anew from the parameters.
LocationParameters ParametersOf(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument(file + ": cannot be opened");
    // With exceptions turned off, a syntax error comes back as a discarded value, so the message
    // below can name the file.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw std::invalid_argument(file + ": is not valid JSON");
    if (!doc.is_object() || !doc.contains("generator")) {
        throw std::invalid_argument(file + ": has no \"generator\" parameters");
    }
    return ma::tools::ParametersFromJson(doc["generator"]);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes a location file of a grid city from its parameters"};
    std::string from;
    std::string out;
    // Receives the option values and starts with the defaults. It is never used whole: main copies
    // over just the members whose option was given.
    LocationParameters given;
    std::vector<int> blocks;
    std::vector<std::string> timers;
    app.add_option("--from", from, "start from the parameters recorded in this location file")
        ->check(CLI::ExistingFile);
    app.add_option("--out", out, "the file to write (default: standard output)");
    app.add_option("--seed", given.seed, "the random seed");
    // Exactly two values are expected, so further down a vector that is not empty has both
    // blocks[0] and blocks[1].
    app.add_option("--blocks", blocks, "blocks along x and along z")->expected(2);
    app.add_option("--block-size", given.blockSize, "each block's side, metres");
    app.add_option("--street-width", given.streetWidth, "each street's width, metres");
    app.add_option("--house-density", given.houseDensity, "share of lots with a house");
    app.add_option("--tree-density", given.treeDensity, "share of tree places planted");
    app.add_option("--car-density", given.carDensity, "share of parking places taken");
    app.add_option("--prop-density", given.propDensity, "share of pavement places furnished");
    app.add_option("--parks", given.parks, "park blocks");
    app.add_option("--downtown", given.downtownBlocks, "downtown blocks of towers");
    app.add_option("--bots", given.bots, "bots");
    app.add_option("--killer", given.killer, "whether the bot killer runs (true or false)");
    app.add_option("--extra-spawn-points", given.extraSpawnPoints,
                   "spawn points beyond one per monster");
    app.add_option("--spawn-distance", given.spawnDistance, "least distance between spawn points");
    app.add_option("--car-tracks", given.carTracks, "looped car tracks");
    app.add_option("--timer", timers,
                   "a timer of the location's own, KEY=SECONDS (e.g. match=120)");
    // Returns from main by itself on a bad option or after printing the help, so the code below
    // runs only with parsed options.
    CLI11_PARSE(app, argc, argv);

    try {
        // The recorded file is read completely and closed here, before anything is written, which
        // is what lets --from and --out name the same file.
        LocationParameters parameters = from.empty() ? LocationParameters{} : ParametersOf(from);
        // Only what was given on the command line changes the starting parameters.
        const auto given_ = [&](const char* name) { return app.count(name) > 0; };
        // Without the count test, the default in `given` would replace a recorded value: --from a
        // file with seed 7 and no --seed has to keep 7, not fall back to 1.
        if (given_("--seed")) parameters.seed = given.seed;
        if (!blocks.empty()) parameters.blocksX = blocks[0], parameters.blocksZ = blocks[1];
        if (given_("--block-size")) parameters.blockSize = given.blockSize;
        if (given_("--street-width")) parameters.streetWidth = given.streetWidth;
        if (given_("--house-density")) parameters.houseDensity = given.houseDensity;
        if (given_("--tree-density")) parameters.treeDensity = given.treeDensity;
        if (given_("--car-density")) parameters.carDensity = given.carDensity;
        if (given_("--prop-density")) parameters.propDensity = given.propDensity;
        if (given_("--parks")) parameters.parks = given.parks;
        if (given_("--downtown")) parameters.downtownBlocks = given.downtownBlocks;
        if (given_("--bots")) parameters.bots = given.bots;
        if (given_("--killer")) parameters.killer = given.killer;
        if (given_("--extra-spawn-points")) parameters.extraSpawnPoints = given.extraSpawnPoints;
        if (given_("--spawn-distance")) parameters.spawnDistance = given.spawnDistance;
        if (given_("--car-tracks")) parameters.carTracks = given.carTracks;
        // Timers are merged by key: a recorded timer stays unless the same key is given here, and
        // of two options with the same key the later one wins.
        for (const std::string& timer : timers) {
            // The first '=' splits the text. For "match=120" eq is 5, the key is the 5 characters
            // before it and the seconds are the 3 after it.
            const auto eq = timer.find('=');
            if (eq == std::string::npos) {
                throw std::invalid_argument("--timer " + timer + ": must be KEY=SECONDS");
            }
            std::size_t used = 0;
            int seconds = 0;
            try {
                seconds = std::stoi(timer.substr(eq + 1), &used);
            } catch (const std::exception&) {
                // std::stoi throws for text without a leading number, such as "match=", and for
                // one too large for int. Both end in the same message as a partly read number.
                used = 0;
            }
            // std::stoi stops quietly at the first character it cannot use, so the count must
            // cover the whole value: "12x" has used = 2 against 3 characters and is refused.
            if (used == 0 || used != timer.size() - eq - 1) {
                throw std::invalid_argument("--timer " + timer +
                                            ": seconds must be a whole number");
            }
            // Neither the key nor the sign is tested here; CheckParameters holds the rules for
            // timer names and negative seconds.
            parameters.timers[timer.substr(0, eq)] = seconds;
        }
        // The whole text is made before the output is opened, because opening truncates the file.
        // Parameters that cannot be met thus leave an existing file as it was.
        const std::string text = ma::tools::GenerateLocationFile(parameters);
        if (out.empty()) {
            std::cout << text;
        } else {
            // Binary mode keeps the line ends as they are in the text, so the file comes out the
            // same on Windows.
            std::ofstream file(out, std::ios::binary);
            file << text;
            // Also catches a file that could not be opened, since writing to such a stream leaves
            // it failed.
            if (!file) throw std::invalid_argument(out + ": cannot be written");
        }
    } catch (const std::exception& fault) {
        // Errors go to standard error, apart from a location written to standard output, and the
        // exit code 1 tells scripts of the failure.
        std::cerr << "generate-location: " << fault.what() << "\n";
        return 1;
    }
    return 0;
}
