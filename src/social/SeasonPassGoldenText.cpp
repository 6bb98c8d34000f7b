/*
 * Switches a label between plain and golden by keeping a second text object under it. The words
 * live in m_text, and RefreshText writes them to the label and to the copy; m_golden decides which
 * of the two draws. A change of state goes through ApplyGoldenState, which drops the old copy and
 * builds a new one when golden.
 */
#include "social/SeasonPassGoldenText.h"

#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "social/SocialHooks.h"

namespace rummage {
namespace {

constexpr std::string_view CLONE_NAME = "GoldenName";
/// The theme's text style that gives the copy its face, material and gradient.
constexpr std::string_view GOLDEN_STYLE = "goldenName";
/// How far the golden copy's glow may reach past the label on either side, in canvas units.
constexpr float MASK_SIDE_OUTSET = 50;

} // namespace

SeasonPassGoldenText& SeasonPassGoldenText::Dress(Text& label, std::string name, bool golden)
{
    auto& dressed = label.object().GetOrAdd<SeasonPassGoldenText>();
    // The text is stored first, because setGolden ends in RefreshText, which writes whatever
    // m_text holds by then.
    dressed.m_text = std::move(name);
    if (dressed.m_golden != golden)
        dressed.setGolden(golden);
    else
        dressed.RefreshText();
    return dressed;
}

SeasonPassGoldenText& SeasonPassGoldenText::Dress(Text& label, bool golden)
{
    const auto* dressed = label.object().Get<SeasonPassGoldenText>();
    // While golden, the label is switched off and the stored text is what shows. While plain, the
    // label may have been written to directly, so its own text counts.
    return Dress(label, dressed && !label.isComponentEnabled() ? dressed->text() : label.text(), golden);
}

bool SeasonPassGoldenText::IsLocalPlayerGolden()
{
    return SocialHooks::premiumPass.First();
}

void SeasonPassGoldenText::OnCreate()
{
    m_textField = object().Get<Text>();
    // A text given before creation is kept; otherwise the label's words are taken over.
    if (m_textField && m_text.empty())
        m_text = m_textField->text();
    ApplyGoldenState();
}

void SeasonPassGoldenText::OnDestroy()
{
    // The copy is an object of its own and would stay behind if only this component were removed.
    if (m_textFieldClone)
        m_textFieldClone->object().Destroy();
}

void SeasonPassGoldenText::setGolden(bool golden)
{
    if (std::exchange(m_golden, golden) == golden)
        return;
    ApplyGoldenState();
}

void SeasonPassGoldenText::setText(std::string text)
{
    m_text = std::move(text);
    RefreshText();
}

void SeasonPassGoldenText::RefreshText()
{
    if (m_textField)
        m_textField->setText(m_text);
    if (m_textFieldClone)
        m_textFieldClone->setText(m_text);
}

void SeasonPassGoldenText::ApplyGoldenState()
{
    if (!m_textField)
        return;
    if (m_textFieldClone) {
        m_textFieldClone->object().Destroy();
        m_textFieldClone = {};
    }
    // Only the component is switched off, not its object, since the copy is placed under that
    // object.
    m_textField->setComponentEnabled(!m_golden);
    if (m_textFieldMask)
        m_textFieldMask->setComponentEnabled(m_golden);
    if (m_golden) {
        // The mask is made at the first golden turn; later turns only switch it on and off.
        if (!m_textFieldMask) {
            m_textFieldMask = &object().GetOrAdd<Mask>();
            m_textFieldMask->setOutset(Vec2(MASK_SIDE_OUTSET, 0));
        }
        Object& copy = m_textField->object().Clone(&m_textField->object());
        copy.setName(std::string(CLONE_NAME));
        // The copy's own children, if the label has any, are not its to show.
        copy.DestroyChildren();
        Text& golden = *copy.Get<Text>();
        // The label was switched off before it was cloned, so the copy has to be switched on
        // explicitly.
        golden.setComponentEnabled(true);
        golden.ApplyStyle(GOLDEN_STYLE);
        RectTransform& rect = copy.GetOrAdd<RectTransform>();
        // Anchors at both corners with no size delta stretch the copy over the label: a label of
        // 200 by 40 gets a copy of 200 by 40.
        rect.setAnchors(Vec2(0), Vec2(1));
        rect.setPivot(Vec2(0.5f));
        rect.setSizeDelta(Vec2(0));
        rect.setAnchoredPosition(Vec2(0));
        // The label's scale already applies to its children: at 0.5, a copy that kept its own 0.5
        // would show at 0.25.
        copy.setLocalScale(1);
        m_textFieldClone = &golden;
    }
    RefreshText();
}

} // namespace rummage
