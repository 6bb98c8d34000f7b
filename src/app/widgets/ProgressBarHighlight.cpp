/*
 * Each frame reads the fill of the bar's graphic and derives from it the highlight's place along
 * the bar, its scale across it and its opacity. The two lists are sampled by the same fill, and an
 * empty list leaves its value at 1.
 */
#include "app/widgets/ProgressBarHighlight.h"

#include "engine/core/Log.h"
#include "engine/templates/Properties.h"

#include <algorithm>

namespace rummage {
namespace {

float Evaluate(const std::vector<float>& curve, float progress)
{
    if (curve.empty())
        return 1;
    // Progress has to lie from 0 to 1. With the values 0, 1, 0 and progress 0.75, at is 1.5, so
    // the result is halfway between the second and third: 0.5.
    const float at = progress * float(curve.size() - 1);
    const auto below = size_t(at);
    // At full progress there is no next value, so the last one is blended with itself.
    return Lerp(curve[below], curve[std::min(below + 1, curve.size() - 1)], at - float(below));
}

} // namespace

void ProgressBarHighlight::ReadProperties(Properties& properties)
{
    properties.Read("scaleOverProgress", m_scaleOverProgress);
    properties.Read("alphaOverProgress", m_alphaOverProgress);
    properties.Read("vertical", m_isVertical);
}

void ProgressBarHighlight::OnCreate()
{
    m_highlight = Bind<Graphic>("Highlight");
    m_progressBar = object().Get<Graphic>();
    if (!m_progressBar)
        Log::Warning("[ProgressBarHighlight] '{}' is not a filled image, can't be used as a progress bar", name());
}

void ProgressBarHighlight::LateUpdate()
{
    if (!m_progressBar || !m_highlight)
        return;
    const float fill = m_progressBar->fillAmount();
    const Axis along = m_isVertical ? VERTICAL : HORIZONTAL;

    Vec2 position = m_highlight->rectTransform().anchoredPosition();
    // Counts from the middle of the bar: at 200 units long, a fill of 0.75 gives 50 and an empty
    // bar -100. The other coordinate is kept.
    position[along] = m_progressBar->rectTransform().size()[along] * (fill - 0.5f);
    m_highlight->rectTransform().setAnchoredPosition(position);

    Vec3 scale(1);
    scale[m_isVertical ? HORIZONTAL : VERTICAL] = Evaluate(m_scaleOverProgress, fill);
    m_highlight->object().setLocalScale(scale);
    m_highlight->setAlpha(Evaluate(m_alphaOverProgress, fill));
}

} // namespace rummage
