#include "backend/server/ServerAddresses.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/FileLock.h"
#include "engine/io/FolderLock.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Video.h"
#include "engine/values/Strings.h"
#include "game/EveryFeature.h"
#include "game/Game.h"
#include "game/ScreenSize.h"
#include "game/SplashScreen.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/LoopbackServer.h"
#include "tools/leveleditor/screen/LevelEditorComplexityButton.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <future>
#include <random>
#include <string_view>
#include <vector>

using namespace rummage;

namespace {

constexpr const char* NOWHERE = "http://127.0.0.1:1";
constexpr const char* BAD_SERVER
    = "--server must be an https address, or an http one on this machine, with any port from 1 to 65535";

std::string Environment(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value)
            return value;
    }
    return "";
}

/// None when neither XDG_DATA_HOME nor HOME names a folder by its whole path: a folder relative to wherever the game
/// was started from would keep the progress of that one start alone. So a relative XDG_DATA_HOME is passed over for
/// HOME.
std::optional<std::filesystem::path> DefaultDataDir()
{
    if (const std::filesystem::path base = Environment({"XDG_DATA_HOME"}); base.is_absolute())
        return base / "rummage";
    if (const std::filesystem::path home = Environment({"HOME"}); home.is_absolute())
        return home / ".local/share/rummage";
    return std::nullopt;
}

bool IsSpanishDevice()
{
    return Environment({"LC_ALL", "LC_MESSAGES", "LANG"}).starts_with("es");
}

/// The longest folder that the box shows whole: with the longest reason its line stays about 900 pixels wide.
constexpr size_t SHOWN_FOLDER = 48;

/// The data folder cannot be used: the player is told in a box, in the device's language, since a game started
/// from the desktop has no terminal. The log says it in English, on one line, with the whole folder. The box may be
/// drawn in a font of ASCII alone, so the Spanish has no accented letter; it breaks no line itself, so the texts break
/// theirs. The texts name the folder as {folder} and the reason as {reason}. The box shows a long folder's two ends
/// only, and takes only UTF-8, so the folder's other bytes are shown as "\xNN" there and in the log.
void Refuse(const std::filesystem::path& folder, std::string_view english, std::string_view spanish,
    const std::string& reason = "", const std::string& spanishReason = "")
{
    const auto say = [&](std::string_view words, size_t most, const std::string& why) {
        return fmt::format(
            fmt::runtime(words), fmt::arg("folder", Legible(folder.native(), most)), fmt::arg("reason", why));
    };
    std::string line = say(english, std::string_view::npos, reason);
    std::ranges::replace(line, '\n', ' ');
    Log::Warning("{}", line);
    Video::ShowMessage(
        "Rummage", IsSpanishDevice() ? say(spanish, SHOWN_FOLDER, spanishReason) : say(english, SHOWN_FOLDER, reason));
}

/// Why a folder cannot be written, in Spanish for the reasons that a player meets, and else as the system says it.
std::string SpanishReason(const FolderNotWritable& refusal)
{
    const std::error_code& error = refusal.error;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "Permiso denegado";
    if (error == std::errc::not_a_directory)
        return "Una parte de la ruta no es una carpeta";
    if (error == std::errc::read_only_file_system)
        return "El disco es de solo lectura";
    if (error == std::errc::no_space_on_device)
        return "No queda espacio en el disco";
    if (error == std::errc::filename_too_long)
        return "La ruta es demasiado larga";
    return refusal.reason;
}

/// The parser takes "--data-dir=" for the option without its value. It names the empty folder, as --data-dir "" does,
/// and is refused as that is. After "--" nothing is an option.
std::vector<const char*> Arguments(int argc, char** argv)
{
    std::vector<const char*> arguments(argv, argv + argc);
    for (size_t i = 1; i < arguments.size() && std::string_view(arguments[i]) != "--"; ++i) {
        if (std::string_view(arguments[i]) == "--data-dir=") {
            arguments[i] = "";
            arguments.insert(arguments.begin() + std::ptrdiff_t(i), "--data-dir");
            ++i;
        }
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv)
try {
    const std::optional<std::filesystem::path> defaultDataDir = DefaultDataDir();
    EngineOptions options{.dataDir = defaultDataDir.value_or(""), .seed = std::random_device()(), .audio = true};
    if (IsSpanishDevice())
        options.systemLanguage = "Spanish";
    std::string size = "540x1170";
    std::string serverUrl;
    bool levelEditor = false;
    bool everyFeature = false;
    std::string complexityUrl = Settings::COMPLEXITY_SERVICE_URL;
    std::string complexityKey = Settings::COMPLEXITY_SERVICE_KEY;

    CLI::App app("Rummage. The mouse is a finger, Escape is the back key, and losing the focus pauses the game.");
    app.add_option("--data-dir", options.dataDir, "Where progress is kept")->capture_default_str();
    app.add_option("--size", size, "The window, in pixels")->capture_default_str()->check([](const std::string& text) {
        return ParseScreenSize(text) ? "" : "must be like 540x1170";
    });
    app.add_option("--server", serverUrl, "The address of a rummage-server (default: one inside the game)");
    app.add_option("--link", options.launchUrl, "Open the game as if by this link");
    app.add_flag("--level-editor", levelEditor, "Open the level editor, which edits the built-in level files");
    app.add_flag("--every-feature", everyFeature,
        "Switch on every feature that ships switched off, as the remote configuration would; RemoteConfig.json in "
        "the data folder wins");
    app.add_option("--complexity-url", complexityUrl, "Where the level editor asks for a level's complexity");
    app.add_option("--complexity-key", complexityKey, "The key that the complexity service takes");
    const std::vector<const char*> arguments = Arguments(argc, argv);
    CLI11_PARSE(app, int(arguments.size()), arguments.data());

    // Refused as a folder that cannot be written is, before anything is made: the game would play and keep nothing,
    // with no lock, and write its world into the folder that it was started from.
    if (!defaultDataDir && app.count("--data-dir") == 0) {
        Refuse({},
            "Rummage has no folder to keep its progress in: neither XDG_DATA_HOME nor HOME names one by its whole "
            "path.\nStart it with --data-dir on a folder that it can write to.",
            "Rummage no tiene una carpeta donde guardar su progreso: ni XDG_DATA_HOME ni HOME nombran una por su ruta "
            "completa.\nUsa --data-dir con una carpeta en la que pueda escribir.");
        return 1;
    }
    // A name of spaces alone is a folder as any other relative name is, and is kept.
    if (options.dataDir.empty()) {
        Refuse({},
            "Rummage cannot keep its progress in \"\": that names no folder.\nStart it with --data-dir on a folder "
            "that it can write to.",
            "Rummage no puede guardar su progreso en \"\": no es el nombre de una carpeta.\nUsa --data-dir con una "
            "carpeta en la que pueda escribir.");
        return 1;
    }

    // The window takes a while to open, and the built-in files are found meanwhile. Every way out of main waits
    // for the scan, which would otherwise run on while the program's statics go.
    const Assets::BackgroundScan scan = Assets::ScanInBackground();
    // Before the window, so that a second start on one folder neither shows the game nor touches the folder.
    Engine engine(std::move(options));
    AudioDevice::HushLibraries();
    if (everyFeature)
        SwitchOnEveryFeature();
    if (!serverUrl.empty() && !ServerAddresses::UseServer(serverUrl))
        throw std::runtime_error(BAD_SERVER);

    // The local server opens its database while the window opens. What went wrong is told once both are done, but
    // for a world set aside, which is told as it moves. Every way out of main waits for it as serverStart goes, before
    // the servers that it makes. The world is locked as a rummage-server locks its own, so that none serves it beside
    // the game.
    std::optional<FileLock> worldLock;
    std::optional<server::GameServer> localServer;
    std::optional<server::LoopbackServer> listener;
    std::future<std::vector<std::string>> serverStart;
    if (serverUrl.empty()) {
        serverStart = std::async(std::launch::async, [&, database = engine.options().dataDir / "server.db"] {
            std::vector<std::string> warnings;
            try {
                worldLock.emplace(database);
                if (const auto aside = server::Database::SetAsideIfDamaged(database)) {
                    // A world that stays where it is, damaged, is not served, nor replaced.
                    if (!aside->isKept())
                        throw std::runtime_error(aside->Warning());
                    // Told at once, as the save's and the preferences' are, for a start ended before its window
                    // opens has moved the world all the same. Standard error holds no line back.
                    Log::Warning("{} and the local server starts afresh", aside->Warning());
                    // The lock went aside with the damaged file.
                    worldLock.emplace(database);
                }
                serverUrl = listener.emplace(localServer.emplace(database)).url();
            } catch (const std::exception& failure) {
                // A full disk must not keep the player from the game.
                warnings.push_back(fmt::format("Playing without the local server: {}", failure.what()));
                serverUrl = NOWHERE;
            }
            return warnings;
        });
    }
    // What the local server's start did is told also when the window does not open: a world may have gone aside.
    const bool isWindowOpen = Video::OpenWindow("Rummage", *ParseScreenSize(size));
    if (serverStart.valid()) {
        for (const std::string& warning : serverStart.get())
            Log::Warning("{}", warning);
        if (isWindowOpen && !ServerAddresses::UseServer(serverUrl))
            throw std::logic_error("the local server is not on this machine: " + serverUrl);
    }
    if (!isWindowOpen)
        return 1;

    LevelEditorComplexityButton::UseService(complexityUrl, complexityKey);
    if (levelEditor)
        SplashScreen::OpenOverFirstScreen("levelEditor");
    StartGame(engine.scene());
    RunDesktopLoop(engine);
    return 0;
} catch (const FolderInUse& refusal) {
    Refuse(refusal.folder, "Rummage is already running on {folder}.", "Rummage ya se ejecuta en {folder}.");
    return 1;
} catch (const FolderNotWritable& refusal) {
    Refuse(refusal.folder,
        "Rummage cannot keep its progress in {folder}: {reason}.\nStart it with --data-dir on a folder that it can "
        "write to.",
        "Rummage no puede guardar su progreso en {folder}: {reason}.\nUsa --data-dir con una carpeta en la que pueda "
        "escribir.",
        refusal.reason, SpanishReason(refusal));
    return 1;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
}
