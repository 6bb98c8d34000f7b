/*
 * Imitates a device keyboard with a session that holds the typed line and a status. The caller of
 * Open owns the session; s_open only points to it weakly, and the StandInKeyboard functions reach
 * it through there. A session starts VISIBLE, and the first other status it gets is final: later
 * typing and finishing change nothing.
 */
#include "platform/OnScreenKeyboard.h"

#include "engine/core/PerRun.h"
#include "platform/Device.h"

namespace rummage {
namespace {

class StandInSession final : public OnScreenKeyboard::Session {
public:
    explicit StandInSession(std::string text) : m_text(std::move(text)) { }

    OnScreenKeyboard::Status status() const override { return m_status; }
    const std::string& text() const override { return m_text; }

    void Type(std::string_view text)
    {
        if (m_status == OnScreenKeyboard::Status::VISIBLE)
            m_text += text;
    }
    void Finish(OnScreenKeyboard::Status status)
    {
        if (m_status == OnScreenKeyboard::Status::VISIBLE)
            m_status = status;
    }

private:
    std::string m_text;
    OnScreenKeyboard::Status m_status = OnScreenKeyboard::Status::VISIBLE;
};

// Weak, so that a session ends when its last holder lets go; from then on isOpen is false and key
// presses have no effect.
PerRun<std::weak_ptr<StandInSession>> s_open;

class StandIn final : public OnScreenKeyboard {
public:
    bool isSupported() const override { return Device::current().hasOnScreenKeyboard; }

    std::shared_ptr<Session> Open(const std::string& text) override
    {
        // Asked at each opening, since the device's field may change during a run. A refusal
        // leaves the last session as it is.
        if (!isSupported())
            return nullptr;
        // A device shows one keyboard at a time: opening another takes the focus from the last.
        if (const auto last = s_open->lock())
            last->Finish(Status::LOST_FOCUS);
        auto session = std::make_shared<StandInSession>(text);
        *s_open = session;
        return session;
    }
};

} // namespace

std::unique_ptr<OnScreenKeyboard> OnScreenKeyboard::MakeStandIn()
{
    return std::make_unique<StandIn>();
}

bool StandInKeyboard::isOpen()
{
    const auto session = s_open->lock();
    return session && session->status() == OnScreenKeyboard::Status::VISIBLE;
}

void StandInKeyboard::Type(std::string_view text)
{
    if (const auto session = s_open->lock())
        session->Type(text);
}

void StandInKeyboard::Finish(OnScreenKeyboard::Status status)
{
    if (const auto session = s_open->lock())
        session->Finish(status);
}

} // namespace rummage
