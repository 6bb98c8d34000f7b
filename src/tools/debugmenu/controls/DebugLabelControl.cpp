#include "tools/debugmenu/controls/DebugLabelControl.h"

#include "app/strings/TextWidthLimit.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "engine/Application.h"
#include "engine/graphics/Text.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr Color TITLE_COLORS[] = {Rgb(0xFFFFFF), Rgb(0x9898A0)};
constexpr float VALUE_HEIGHT = 100;

} // namespace

DebugLabelControl& DebugLabelControl::Create(Object& parent, const std::string& title, Options options)
{
    auto& label = Make<DebugLabelControl>(parent, "DebugLabelControl", title.empty() ? options.text : title);
    label.Init(title, std::move(options));
    return label;
}

DebugLabelControl& DebugLabelControl::Create(
    Object& parent, const std::string& title, GetValue getValue, bool isTop, bool isBottom)
{
    return Create(parent, title, {.getValue = std::move(getValue), .isTop = isTop, .isBottom = isBottom});
}

std::string DebugLabelControl::FormatDate(DateTime date)
{
    return date == DateTime() ? "-" : date.ToString("yyyy-MM-dd, HH:mm");
}

void DebugLabelControl::Init(const std::string& title, Options options)
{
    m_title = title;
    m_text = std::move(options.text);
    m_getValue = std::move(options.getValue);
    m_titleText = Bind<Text>("Title");
    m_value = Bind<Text>("Value");
    m_titleText->setRichText(options.richTitle);
    m_titleText->setText(title);
    m_titleText->setColor(TITLE_COLORS[static_cast<int>(options.style)]);
    SetCorners(options.isTop, options.isBottom);
    object().GetOrAdd<LongPressDetector>().OnLongPress.Subscribe(this, &DebugLabelControl::Copy);
    Refresh();
    FitWidths();
}

void DebugLabelControl::FitWidths()
{
    const float width = m_titleText->preferredWidth();
    const bool hasValue = m_getValue || !m_text.empty();
    // Cut with an ellipsis rather than boxed: the row measures its title by its words, so only shorter words keep
    // it to the limit. A fixed value never grows, so its title may take whatever room that value leaves.
    float limit = CONTENT_WIDTH;
    if (m_getValue)
        limit = MAXIMUM_TITLE_WIDTH;
    else if (hasValue)
        limit = std::max(MAXIMUM_TITLE_WIDTH, CONTENT_WIDTH - TITLE_VALUE_SPACING - m_value->preferredWidth());
    if (width > limit)
        m_titleText->object().GetOrAdd<TextWidthLimit>().setMaxWidth(limit);
    // Measured from the title as cut, so a value read each frame keeps at least 100: 620 less a long title's whole
    // width goes negative, and even a two-digit value would shrink to its smallest size and still spill from its box.
    const float valueWidth = std::max(0.f, CONTENT_WIDTH - TITLE_VALUE_SPACING - std::min(width, limit));
    m_value->object().Get<RectTransform>()->setSize(Vec2(valueWidth, VALUE_HEIGHT));
    m_value->setActive(hasValue);
}

void DebugLabelControl::Refresh()
{
    m_value->setText(m_getValue ? m_getValue() : m_text);
}

void DebugLabelControl::Copy()
{
    const std::string copied = m_getValue ? m_getValue() : m_text.empty() ? m_title : m_text;
    Application::setClipboard(copied);
    const Ref<Object> toast = Bind("Toast");
    toast->setActive(false);
    toast->setActive(true);
}

} // namespace rummage
