/*
 * Carries out one line of the driver's command language. The first word picks a row of a table,
 * the rest becomes the argument of a Call, and the row's function parses that argument, works the
 * Driver and adds members to the answer. Bad input is refused by throwing; RunCommand turns the
 * exception into an answer with ok false, so a mistyped command does not end the run. The same
 * table supplies the help text and the check for a missing argument. JSON arguments are held
 * against lists of permitted members before they are used.
 */
#include "tests/driver/Commands.h"

#include "analytics/DebugUnlock.h"
#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "server/Routes.h"
#include "tests/driver/Driver.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <sstream>

namespace rummage {
namespace {

/// One command being carried out.
struct Call {
    Driver& driver;
    std::string argument;
    // Success is assumed from the start: commands only add members, and a failure discards this
    // answer for another one.
    Json answer = Json::Object({{"ok", true}});

    // Exactly COUNT numbers and nothing else, or none. With COUNT 2, "3 4" fits, while "3", "3 4
    // 5" and "3 x" do not: reading must succeed and must also have reached the end of the text,
    // which relies on the argument being trimmed.
    template <size_t COUNT>
    std::optional<std::array<double, COUNT>> TryNumbers() const
    {
        std::array<double, COUNT> numbers{};
        std::istringstream stream(argument);
        for (double& number : numbers)
            stream >> number;
        // The bound keeps later casts in range, such as the one to int for the monkey command; 1e9
        // is below the largest int32.
        const bool fit = std::ranges::all_of(numbers, [](double number) { return std::abs(number) < 1e9; });
        return stream && stream.eof() && fit ? std::optional(numbers) : std::nullopt;
    }

    double amount() const
    {
        const auto numbers = TryNumbers<1>();
        if (!numbers || (*numbers)[0] < 0)
            throw DriverError("needs one number, not below 0");
        return (*numbers)[0];
    }
};

void Tap(Call& call)
{
    const auto point = call.TryNumbers<2>();
    // Two numbers are a point, as in "120 300"; everything else is taken as a name or path for the
    // driver to find.
    const Vec2 pixel = point ? Vec2((*point)[0], (*point)[1]) : call.driver.PixelOf(call.argument);
    // Otherwise a tap that the game drops would answer as done and change nothing.
    if (const auto why = call.driver.WhyDropped(pixel))
        throw DriverError(*why);
    call.driver.TapAt(pixel);
}

void Drag(Call& call)
{
    const auto points = call.TryNumbers<4>();
    if (!points)
        throw DriverError("needs four numbers");
    const auto [x1, y1, x2, y2] = *points;
    call.driver.Drag({x1, y1}, {x2, y2});
}

/// Hands the code to the game as the support code popup would, for a run that has no business with that popup.
void Unlock(Call& call)
{
    // With no argument the code is made here, so one command both gets and submits it.
    const std::string code = call.argument.empty() ? DebugUnlock::GetUnlockCode({}, true) : call.argument;
    // A refused code still answers with ok true; the verdict is in this member.
    call.answer.Set("accepted", DebugUnlock::SubmitUnlockCode(code));
    call.answer.Set("unlocked", DebugUnlock::unlocked());
}

/// The argument's first word and the rest; the rest may be empty.
std::pair<std::string, std::string> SplitFirst(const std::string& argument)
{
    const size_t blank = argument.find(' ');
    // Without a blank, substr up to npos yields the whole text and the rest is empty. "a  b c"
    // gives "a" and "b c": only the first gap splits, so the rest may hold blanks of its own.
    return {argument.substr(0, blank), blank == argument.npos ? "" : std::string(Trim(argument.substr(blank)))};
}

void LongPress(Call& call)
{
    constexpr float DEFAULT_SECONDS = 1.5f;
    // The split is at the last blank, as names may hold blanks. "Play button 2" holds "Play
    // button" for 2 seconds; in "Play button" the last word is no number, so all of it is the name
    // and the default time applies. A name that itself ends in a number therefore needs the
    // seconds written after it.
    const size_t blank = call.argument.rfind(' ');
    const auto seconds = blank == call.argument.npos ? std::nullopt : ParseFloat(call.argument.substr(blank + 1));
    if (seconds && (*seconds < 0 || *seconds > Driver::PATIENCE))
        throw DriverError("needs a number of seconds from 0 to 60");
    call.driver.LongPress(seconds ? call.argument.substr(0, blank) : call.argument, seconds.value_or(DEFAULT_SECONDS));
}

Json ParseJson(std::string_view text)
{
    auto json = Json::TryParse(text);
    if (!json)
        throw DriverError(fmt::format("{} is no JSON", text));
    return *std::move(json);
}

/// A member that a JSON argument may have, and the type that it must have.
struct Member {
    std::string_view name;
    /// Null for a member of any type.
    bool (Json::*isOfType)() const;
    // Completes the message of a refused type, as in: needs a number as "delay". Empty where
    // isOfType is null, since it is then not read.
    std::string_view type;
};

/// A JSON object whose members are all among `members`, so that a misspelt one is refused rather than ignored.
Json ParseObject(std::string_view text, std::span<const Member> members)
{
    // Checks the members that are there, not that a member is there: an empty object passes, and
    // callers look for what they need. {"status":"503"} is refused for its type, {"stauts":503}
    // for its name.
    Json json = ParseJson(text);
    if (!json.isObject())
        throw DriverError(fmt::format("{} is no JSON object", text));
    for (const auto& [name, value] : json.members()) {
        const auto member = std::ranges::find(members, name, &Member::name);
        if (member == members.end())
            throw DriverError(fmt::format("has no member \"{}\"", name));
        if (member->isOfType && !(value.*member->isOfType)())
            throw DriverError(fmt::format("needs {} as \"{}\"", member->type, name));
    }
    return json;
}

void Pick(Call& call)
{
    const auto [kind, rest] = SplitFirst(call.argument);
    // The count may be left out, but a word that is no whole number is refused instead of being
    // read as 1.
    const auto count = rest.empty() ? std::optional(1) : ParseInt(rest);
    if (!count || *count < 1)
        throw DriverError("needs a KIND and a count of 1 or more");
    call.answer.Set("left", call.driver.Pick(kind, *count));
}

void AskServer(Call& call)
{
    // Only the first two words are split off, so the JSON after them may contain blanks.
    const auto [method, rest] = SplitFirst(call.argument);
    const auto [path, body] = SplitFirst(rest);
    if (path.empty())
        throw DriverError("needs a METHOD and a PATH");
    // Without a body an empty object is sent, as the driver takes nothing but an object and may
    // add a token to it.
    call.answer.Set("reply", call.driver.AskServer(method, path, body.empty() ? Json::Object() : ParseJson(body)));
}

void Fault(Call& call)
{
    const auto [name, value] = SplitFirst(call.argument);
    if (value.empty())
        throw DriverError("needs a NAME and a VALUE");
    call.driver.SetFault(name, value);
}

void ServerValue(Call& call)
{
    const auto [name, value] = SplitFirst(call.argument);
    // The value goes on as raw text, unparsed here; what the server refuses comes back as a
    // DriverError from the driver.
    call.driver.SetServerValue(name, value);
}

// Both "body" and "data" take any JSON type: the first is sent as it stands, the second is wrapped
// in the game server's envelope.
const Member REPLY_MEMBERS[] = {{"status", &Json::isInteger, "a whole number"}, {"body", nullptr, ""},
    {"data", nullptr, ""}, {"delay", &Json::isNumber, "a number"}, {"silent", &Json::isBool, "true or false"}};

server::InProcessTransport::ScriptedReply ParseScriptedReply(std::string_view text)
{
    const Json script = ParseObject(text, REPLY_MEMBERS);
    // These two are read without asking whether they were given, so a missing member has to read
    // as 0 and as false.
    server::InProcessTransport::ScriptedReply reply{
        .delay = script["delay"].asFloat(), .isSilent = script["silent"].asBool()};
    // Set only when given, so that a reply without a status stays distinguishable from one with a
    // number; the range check below skips an unset one.
    if (script.Has("status"))
        reply.status = script["status"].asInt();
    // A string is sent without its JSON quotes, which allows replies that are no JSON at all;
    // other types are written out as JSON.
    if (script["body"].isString())
        reply.body = script["body"].asString();
    else if (script.Has("body"))
        reply.body = script["body"].Dump();
    // Comes after the body and overwrites it, so "data" wins where both are given.
    if (script.Has("data"))
        reply.body = server::Envelope(script["data"]).body;
    if (reply.status && (*reply.status < 100 || *reply.status > 599))
        throw DriverError("needs a status from 100 to 599");
    if (reply.delay < 0 || reply.delay > Driver::PATIENCE)
        throw DriverError("needs a delay of seconds from 0 to 60");
    return reply;
}

void Type(Call& call)
{
    const std::string& text = call.argument;
    // The command line was trimmed, so quotes are the one way to type blanks at either end. A lone
    // quote is typed as itself, hence the minimum of 2, and "" types an empty text. Quotes further
    // inside are left alone.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    call.driver.Type(quoted ? text.substr(1, text.size() - 2) : text);
}

void Reply(Call& call)
{
    const auto [path, text] = SplitFirst(call.argument);
    // A path alone takes the script away, and the server answers for itself again.
    if (text.empty())
        return call.driver.ScriptReply(path, std::nullopt);
    call.driver.ScriptReply(path, ParseScriptedReply(text));
}

void Online(Call& call)
{
    // Checked against both words, as the comparison below would take any misspelling for "off".
    if (call.argument != "on" && call.argument != "off")
        throw DriverError("needs on or off");
    call.driver.SetOnline(call.argument == "on");
}

void Keyboard(Call& call)
{
    if (call.argument != "on" && call.argument != "off")
        throw DriverError("needs on or off");
    call.driver.SetOnScreenKeyboard(call.argument == "on");
}

void Disk(Call& call)
{
    if (call.argument != "full" && call.argument != "room")
        throw DriverError("needs full or room");
    // Goes straight to the file layer; the driver keeps no copy of it among its options, as it
    // does for online and keyboard.
    Files::SimulateFullDisk(call.argument == "full");
}

void TapNotification(Call& call)
{
    const auto [name, how] = SplitFirst(call.argument);
    // A misspelt "cold" is refused, since it would otherwise pass for a tap on the paused game.
    if (!how.empty() && how != "cold")
        throw DriverError("needs a name, and cold or nothing");
    call.driver.TapNotification(std::string(name), how == "cold");
}

struct Command {
    std::string_view name;
    /// Begins with what the command needs, in capitals, if it needs anything.
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture; all they work on comes
    // through the Call.
    void (*run)(Call&);

    // Derived from the help text, so its wording is binding. "ID: until that screen…" needs "ID";
    // "X1 Y1 X2 Y2" has no colon and is needed whole; "[KIND]: plays…" begins with a bracket and
    // "the back key" with a small letter, so neither needs anything.
    std::string_view needs() const
    {
        // The cast is needed because isupper is undefined for a negative char.
        const bool hasArgument = !help.empty() && std::isupper(static_cast<unsigned char>(help.front()));
        return hasArgument ? help.substr(0, help.find(':')) : "";
    }
};

// Help is printed in this order. A new row's help must open with a capital exactly when its
// argument is mandatory, as RunCommand refuses an empty argument on that ground before the
// function runs.
const Command COMMANDS[] = {
    {"wait", "SECONDS", [](Call& c) { c.driver.Wait(static_cast<float>(c.amount())); }},
    {"until", "ID: until that screen or popup is on top and takes input", [](Call& c) { c.driver.Until(c.argument); }},
    {"tap", "NAME or PATH, or X Y in pixels from the top left: fails, saying why, where the game would drop it", Tap},
    {"long-press", "NAME [SECONDS]: holds a finger on it, 1.5 seconds unless given", LongPress},
    {"double-tap", "NAME: two quick taps on it", [](Call& c) { c.driver.DoubleTap(c.argument); }},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"back", "the back key", [](Call& c) { c.driver.Back(); }},
    {"key", "NAME, or ctrl+NAME: a letter, digit or arrow (left, right, up, down), escape, enter or backspace",
        [](Call& c) { c.driver.PressKey(c.argument); }},
    {"type",
        "TEXT into the focused field, or the device's keyboard; in double quotes its blanks at either end are kept",
        Type},
    {"play", "from home, by taps, until the level is GAME_ON", [](Call& c) { c.driver.Play(); }},
    {"tutorial", "follows the level's tutorial to its end", [](Call& c) { c.driver.FollowTutorial(); }},
    {"win", "[KIND]: plays the running level to its victory, leaving the items of that kind (and bolts) alone",
        [](Call& c) { c.driver.Win(c.argument); }},
    {"pick",
        "KIND [N]: picks N items of that kind (1 unless given) by taps, uncovering them as a player would; "
        "a kind is an item's id or the name of its type, as state lists them",
        Pick},
    {"fill-tray", "plays it to a full tray", [](Call& c) { c.driver.FillTray(); }},
    {"monkey", "N: random inputs", [](Call& c) { c.driver.Monkey(static_cast<int>(c.amount())); }},
    {"home", "taps through whatever is open until the home tab is idle", [](Call& c) { c.driver.Home(); }},

    {"skip", "SECONDS: the clocks jump", [](Call& c) { c.driver.Skip(c.amount()); }},
    {"online", "on or off", Online},
    {"keyboard",
        "on or off: whether the device has a keyboard on its screen, which type, key enter and key escape "
        "then press while it is open, and a tap closes",
        Keyboard},
    {"disk", "full or room: whether the game's writes fail for want of space", Disk},
    {"unlock", "submits a debug unlock code, as typed; the player's own without one", Unlock},
    {"link", "URL: hands the running game a link", [](Call& c) { c.driver.OpenLink(c.argument); }},
    {"notify", "JSON: a local notification or a push message that the player taps, as --notification",
        [](Call& c) { c.driver.Notify(ParseNotification(c.argument)); }},
    {"notifications", "the local notifications scheduled, with the seconds until each is shown (0 or less: shown)",
        [](Call& c) { c.answer.Set("scheduled", c.driver.ScheduledNotifications()); }},
    {"tap-notification",
        "NAME [cold]: a tap on that scheduled one brings the paused game back, or with cold starts the killed game",
        TapNotification},
    {"fault", "NAME VALUE: sets a fault of the stand-ins (listed below) from now on", Fault},
    {"server-value", "NAME JSON: sets a server value (listed below) from now on", ServerValue},
    {"reply",
        "PATH [JSON]: the server in process answers PATH so, or as itself without JSON: "
        R"({"status":503,"body":"text" or JSON,"data":{...},"delay":2,"silent":true}, each optional)",
        Reply},
    {"pause", "to the background", [](Call& c) { c.driver.Pause(); }},
    {"resume", "back from it", [](Call& c) { c.driver.Resume(); }},
    {"quit", "closes the game as its window is closed; only restart plays on", [](Call& c) { c.driver.Quit(); }},
    {"restart", "[SECONDS]: kills the game and starts it on the same data, that many seconds later",
        [](Call& c) { c.driver.Restart(c.argument.empty() ? 0 : c.amount()); }},

    {"state", "screen, popups, what the top window was shown with, level with its items, and saved profile",
        [](Call& c) { c.answer.SetAll(c.driver.State()); }},
    {"events", "analytics events since the last call", [](Call& c) { c.answer.Set("events", c.driver.TakeEvents()); }},
    {"requests", "game-server posts since the last call, with their replies; not with --server",
        [](Call& c) { c.answer.Set("requests", c.driver.TakeRequests()); }},
    {"ask-server",
        "METHOD PATH [JSON]: a request to the game server's PATH as the game sends it, the player's token added to "
        "the body unless it has one, and the server's reply",
        AskServer},
    {"http",
        "every HTTP request since the last call, to any host, with its headers (those of credentials hidden) and "
        "its reply; not with --server",
        [](Call& c) { c.answer.Set("requests", c.driver.TakeHttp()); }},
    {"ads", "what the game asked of the ads and consent since the last call: start, data protection, placements",
        [](Call& c) { c.answer.Set("calls", c.driver.TakeAdsCalls()); }},
    {"tree", "visible objects with rectangles, texts and whether those read tags, and the pictures that images show",
        [](Call& c) { c.answer.Set("objects", c.driver.Tree()); }},
    {"clipboard", "what the game last put on the clipboard",
        [](Call& c) { c.answer.Set("clipboard", Application::clipboard()); }},
    {"shot", "FILE.png", [](Call& c) { c.driver.Shot(c.argument); }},
    {"show", "ID: opens a screen or popup directly", [](Call& c) { c.driver.Show(c.argument); }},
};

} // namespace

Json RunCommand(Driver& driver, std::string_view line)
{
    const std::string trimmed(Trim(line));
    const std::string name = trimmed.substr(0, trimmed.find(' '));
    // The lookup is inside too, so an unknown command or an empty line gets an answer like other
    // failures.
    try {
        const auto command = std::ranges::find(COMMANDS, name, &Command::name);
        if (command == std::end(COMMANDS))
            throw DriverError("no such command");
        Call call{driver, std::string(Trim(std::string_view(trimmed).substr(name.size())))};
        if (call.argument.empty() && !command->needs().empty())
            throw DriverError(fmt::format("needs {}", command->needs()));
        command->run(call);
        return call.answer;
    } catch (const std::exception& failure) {
        // Names the command first, as in "wait: needs SECONDS". Members already added are lost
        // with the Call, but whatever the driver did before it threw stays done.
        return Json::Object({{"ok", false}, {"error", name + ": " + failure.what()}});
    }
}

std::string DescribeCommands()
{
    std::string text;
    // Pads names to 18 columns; the longest, tap-notification, has 16.
    for (const Command& command : COMMANDS)
        text += fmt::format("  {:<18}{}\n", command.name, command.help);
    return text;
}

Notification ParseNotification(std::string_view text)
{
    static const Member MEMBERS[] = {{"kind", &Json::isString, "a text"}, {"id", &Json::isString, "a text"},
        {"link", &Json::isString, "a text"}, {"data", &Json::isObject, "an object"}};
    // Two stages: this refuses unknown members and wrong types, while a missing or unknown kind
    // gets through and is refused by FromJson below.
    const Json json = ParseObject(text, MEMBERS);
    const auto notification = Notification::FromJson(json);
    if (!notification)
        throw DriverError(R"(a notification needs "kind": "local", "push" or "engagement")");
    return *notification;
}

} // namespace rummage
