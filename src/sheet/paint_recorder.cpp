/*
 * Implements the recording canvas with a private paint engine that QPainter drives instead of
 * rasterising. The engine keeps the painter state it is given in updateState. While that state is
 * plain, it turns filled rectangles and text into Op entries; anything else clears m_complete.
 * PaintRecorder only exposes the ops and that flag, and tells Qt it is a 96-dpi, 8-bit device.
 */
#include "sheet/paint_recorder.h"

#include "support/units.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace ostrilo {

class PaintRecorder::Engine : public QPaintEngine {
public:
    // With AllFeatures, QPainter passes primitives to this engine as they are instead of emulating
    // them, so unsupported ones reach the overrides that mark the recording incomplete.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // There is no target to prepare, so begin and end just accept.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Only the changed parts of the state are read; the rest keep their last values.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyFont)
            m_font = state.font();
        // Any non-identity transform, even a plain translation, blocks later fills and text.
        if (dirty & DirtyTransform)
            m_translated = !state.transform().isIdentity();
        if (dirty & DirtyClipEnabled)
            m_clipped = state.isClipEnabled();
        // A clip path or region only sets the flag, and it is cleared again only when
        // DirtyClipEnabled reports clipping off.
        if (dirty & (DirtyClipPath | DirtyClipRegion))
            m_clipped = m_clipped || state.clipOperation() != Qt::NoClip;
        // Only SourceOver counts as plain; any other composition mode blocks both fills and text.
        if (dirty & DirtyCompositionMode)
            m_plain = state.compositionMode() == QPainter::CompositionMode_SourceOver;
    }

    void drawRects(const QRect* rects, int count) override
    {
        if (!plainFill()) {
            m_complete = false;
            return;
        }
        // Empty rectangles are dropped, and each other one becomes a Fill in the brush's colour.
        for (int i = 0; i < count; ++i)
            if (!rects[i].isEmpty())
                m_ops.push_back({Op::Fill, rects[i], {}, {}, {}, m_brush.color()});
    }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF& r = rects[i];
            // Truncates to whole dots and accepts the rectangle only if it already was whole. (1,
            // 2, 3, 4) passes, but (1.5, 2, 3, 4) becomes (1, 2, 3, 4), compares unequal, marks
            // the recording incomplete and skips the rest of the array.
            const QRect whole(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
            if (QRectF(whole) != r) {
                m_complete = false;
                return;
            }
            // Goes through the integer overload so that the same plainFill check applies.
            drawRects(&whole, 1);
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        if (m_translated || m_clipped || !m_plain || m_pen.style() != Qt::SolidLine || m_font.underline()
            || m_font.strikeOut() || m_font.overline()) {
            m_complete = false;
            return;
        }
        // The origin is the baseline start that the painter passes in, and the colour is the
        // pen's, not the brush's.
        m_ops.push_back({Op::Text, {}, p, item.text(), m_font, m_pen.color()});
    }

    // Everything else is drawn dot by dot by the caller.
    void drawPath(const QPainterPath&) override { m_complete = false; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { m_complete = false; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { m_complete = false; }
    void drawLines(const QLineF*, int) override { m_complete = false; }
    void drawLines(const QLine*, int) override { m_complete = false; }
    void drawPoints(const QPointF*, int) override { m_complete = false; }
    void drawPoints(const QPoint*, int) override { m_complete = false; }
    void drawEllipse(const QRectF&) override { m_complete = false; }
    void drawEllipse(const QRect&) override { m_complete = false; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { m_complete = false; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { m_complete = false; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        m_complete = false;
    }

    std::vector<Op> m_ops;
    bool m_complete = true;

private:
    bool plainFill() const
    {
        // A pen would outline the rectangle too, so only brush-only solid fills qualify.
        return !m_translated && !m_clipped && m_plain && m_brush.style() == Qt::SolidPattern
               && m_pen.style() == Qt::NoPen;
    }

    QBrush m_brush;
    QPen m_pen;
    QFont m_font;
    bool m_translated = false;
    bool m_clipped = false;
    bool m_plain = true;
};

PaintRecorder::PaintRecorder(int width, int height)
    : m_width(width), m_height(height), m_engine(std::make_unique<Engine>())
{
}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const
{
    return m_engine.get();
}

const std::vector<PaintRecorder::Op>& PaintRecorder::ops() const
{
    return m_engine->m_ops;
}

bool PaintRecorder::complete() const
{
    return m_engine->m_complete;
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    // Reports 96 dpi on both axes, so fonts set in points resolve to pixels as on the label
    // images. The millimetre size follows from it: 960 dots are ten inches, converted with
    // kMmPerInch and rounded.
    switch (metric) {
    case PdmWidth: return m_width;
    case PdmHeight: return m_height;
    case PdmWidthMM: return int(std::lround(m_width * kMmPerInch / 96));
    case PdmHeightMM: return int(std::lround(m_height * kMmPerInch / 96));
    case PdmNumColors: return 256;
    case PdmDepth: return 8;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // The scaled ratio is devicePixelRatioFScale() times the ratio of 1.
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    // Any other metric reads as 0.
    return 0;
}

} // namespace ostrilo
