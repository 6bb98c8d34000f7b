/*
 * Runs the game without a window as a program that takes commands on standard input. The command
 * line is turned into DriverOptions, partly by callbacks that read files or parse values while the
 * arguments are being parsed. A Driver is then built from the options, and each command line is
 * answered by one line of JSON until the input ends. A bad option value throws, and the handler
 * around main logs it and sets the exit code.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "game/EveryFeature.h"
#include "game/ScreenSize.h"
#include "server/GameServer.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Faults.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

using namespace rummage;

namespace {

// Takes the optional by value and moves its content out, so a large document is not copied. The
// exception is not one of CLI11's own, so it passes the parse macro and ends in main's handler.
template <class T>
T Require(std::optional<T> value, const std::string& text, std::string_view wanted)
{
    if (!value)
        throw std::runtime_error(fmt::format("{} is not {}", text, wanted));
    return std::move(*value);
}

Json ReadDocument(const std::string& file)
{
    // The two checks give different messages: one for a file that cannot be read, one for content
    // that is not JSON.
    return Require(Json::TryParse(Require(Files::ReadAt(file), file, "a readable file")), file, "JSON");
}

/// The NAME and VALUE of "NAME=VALUE"; no value for a NAME alone.
std::pair<std::string, std::optional<std::string>> SplitAssignment(const std::string& text)
{
    // Splits at the first sign only, so "a=b=c" gives "a" and "b=c". "a=" gives an empty value,
    // while "a" gives none.
    const size_t equals = text.find('=');
    return {text.substr(0, equals), equals == text.npos ? std::nullopt : std::optional(text.substr(equals + 1))};
}

// The callbacks keep references to `options` and run during the parse, so `options` must live
// until the parse is done.
void AddOptions(CLI::App& app, DriverOptions& options)
{
    const auto add = [&app](const char* name, const char* help, std::function<void(const std::string&)> take) {
        return app.add_option_function<std::string>(name, take, help);
    };
    // Gathers the values of a repeated option and hands them on one by one. Without
    // allow_extra_args(false), one use of the option would also swallow the arguments that follow
    // it.
    const auto addEach = [&app](const char* name, const char* help, std::function<void(const std::string&)> take) {
        const auto each = [take](const std::vector<std::string>& texts) { std::ranges::for_each(texts, take); };
        app.add_option_function<std::vector<std::string>>(name, each, help)->allow_extra_args(false);
    };
    app.add_option("--data-dir", options.dataDir, "The data folder (default: a new temporary one)");
    add("--profile", "A plain JSON save document to start from",
        [&](auto& file) { options.profile = ReadDocument(file); });
    // Writes the same field as --profile, so the two do not combine: one replaces the other.
    app.add_option_function<int>(
           "--level", [&](int level) { options.profile = PlayerAtLevel(level); },
           "Start as a new player whose next level is this")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed);
    add("--now", "The clocks of device and server, as 2026-12-15T12:00:00Z",
        [&](auto& text) { options.now = Require(DateTime::Parse(text), text, "a date"); });
    app.add_option("--country", options.country)->capture_default_str();
    app.add_option("--language", options.language, "The device's language; any but Spanish plays in English")
        ->capture_default_str();
    add("--size", "In pixels, as 540x1170",
        [&](auto& text) { options.size = Require(ParseScreenSize(text), text, "a size"); });
    // The value has to be JSON, so a text needs its quotes, while lives.rechargeDuration=0 sets a
    // number. A missing "=" and a value that does not parse give the same error.
    addEach("--config", "KEY=JSON replaces a built-in value; repeatable", [&](auto& setting) {
        const auto [key, text] = SplitAssignment(setting);
        options.config.Set(key, Require(text ? Json::TryParse(*text) : std::nullopt, setting, "KEY=JSON"));
    });
    add("--remote", "A JSON file of remote parameters", [&](auto& file) { options.remote = ReadDocument(file); });
    app.add_flag("--offline", options.offline);
    app.add_option("--link", options.link, "The link that the game is opened with");
    app.add_option("--server-db", options.serverDatabase, "The local server's database, for devices that share one");
    app.add_option("--server", options.serverUrl, "The address of a rummage-server (default: one in process)");
    // "eur=1.17" sets the currency EUR and 1.17 dollars a unit. With the code alone,
    // dollarsPerUnit keeps its default.
    add("--currency", "The test store's currency, as EUR, at the game's rate or at EUR=1.17 dollars a unit",
        [&](auto& text) {
            const auto [code, rate] = SplitAssignment(text);
            options.currency = ToUpper(code);
            if (rate) {
                const auto dollars = ParseDouble(*rate);
                // Zero, negative and infinite rates are turned away along with text that is no
                // number.
                options.dollarsPerUnit
                    = Require(dollars && std::isfinite(*dollars) && *dollars > 0 ? dollars : std::nullopt, text,
                        "CODE=DOLLARS, with a rate above 0");
            }
        });
    app.add_option("--app-version", options.appVersion, "The version of the game that runs (default: the built one)");
    add("--manifest", "A file that the server in process serves as the version manifest",
        [&](auto& file) { options.versionManifest = Require(Files::ReadAt(file), file, "a readable file"); });
    // The folder is checked during the parse, so a wrong path ends the program before a Driver is
    // built.
    app.add_option("--overlay", options.dataOverlay,
           "A folder laid over assets/ for this run: its store/JSON/X.json stands in for assets/store/JSON/X.json, "
           "which must exist")
        ->check(CLI::ExistingDirectory);
    // A bare NAME is stored as "on". When a name is given twice, the later value replaces the
    // earlier.
    addEach("--fault", "NAME or NAME=VALUE sets a fault of the stand-ins (listed below) at every start; repeatable",
        [&](auto& fault) {
            const auto [name, value] = SplitAssignment(fault);
            options.faults[name] = value.value_or("on");
        });
    addEach("--server-value", "NAME=JSON sets a value of the server in process (listed below); repeatable",
        [&](auto& assignment) {
            // Unlike --config, the value is passed on as text and not parsed here; only its
            // absence is an error.
            const auto [name, value] = SplitAssignment(assignment);
            options.serverValues[name] = Require(value, assignment, "NAME=JSON");
        });
    add("--notification",
        R"(The game is opened from a notification: {"kind":"local","id":"ComeBack01"}, or a push message of the )"
        R"(engine's messaging or the engagement service: {"kind":"push" or "engagement","link":"rummage://gift/coins",)"
        R"("data":{"rewards":[{"type":"coin","amount":50}],"promoId":"x"}})",
        [&](auto& json) { options.notification = ParseNotification(json); });
    app.add_option("--complexity-url", options.complexityUrl, "Where the level editor asks for a level's complexity");
    app.add_option("--complexity-key", options.complexityKey, "The key that the complexity service takes");
    // Takes effect during the parse, so the start of the Driver is logged in full too.
    app.add_flag_callback(
        "--verbose", [] { Log::setThreshold(Log::Level::INFO); }, "Log everything");
}

} // namespace

// The exit code is 0 after a run with no logged errors, 1 when errors were logged, and 2 when an
// exception ended the run. CLI11 gives its own codes for arguments it rejects.
int main(int argc, char** argv)
try {
    CLI::App app(
        "Plays Rummage with no window. It reads one command a line and answers each with a line of JSON; the end of "
        "its input closes the game.");
    // A server is made for a moment just to list its values for the help text.
    app.footer("Commands:\n" + DescribeCommands() + "\nFaults:\n" + DescribeFaults() + "\nServer values:\n"
        + server::GameServer().DescribeValues());
    DriverOptions options;
    AddOptions(app, options);
    bool everyFeature = false;
    app.add_flag("--every-feature", everyFeature, "Switches on every feature that ships switched off; --config wins");
    CLI11_PARSE(app, argc, argv);
    // Merged after the parse, so the order of the arguments does not matter. The given settings
    // are laid over the features' settings and so win.
    if (everyFeature)
        options.config = EveryFeatureOn().SetAll(options.config);

    {
        // The inner block destroys the Driver before the errors are counted below, so those logged
        // while it closes count as well.
        Driver driver(std::move(options));
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer. Each answer is flushed with its line end, since a program
            // at the other end of a pipe may wait for it before sending the next command.
            if (line.find_first_not_of(" \t\r") != line.npos)
                std::cout << RunCommand(driver, line).Dump() << std::endl;
        }
        // The end of the commands closes the game, as the player closes its window.
        if (!driver.hasQuit())
            driver.Quit();
    }
    return Log::errorCount() > 0;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 2;
}
