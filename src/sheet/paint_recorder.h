#pragma once
// A canvas that remembers what is painted on it instead of painting dots: filled rectangles and
// lines of text, in order, with their colours. The label drawing uses it to learn the shape of
// a barcode (its bars as rectangles, its human-readable line as text) without drawing its dots.
// Anything else painted on it (paths, images, a turned or clipped painter) marks the recording
// as incomplete, and the caller draws that label dot by dot instead.
#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

namespace ostrilo {

class PaintRecorder : public QPaintDevice {
public:
    struct Op {
        enum Kind { Fill, Text } kind = Fill;
        QRect rect;      // Fill: the rectangle
        QPointF origin;  // Text: the start of the baseline
        QString text;
        QFont font;      // Text: the painter's font, resolved for this canvas
        QColor colour;
    };

    // A canvas of `width` × `height` dots at 96 dots per inch (point sizes become pixels as on
    // the label images).
    PaintRecorder(int width, int height);
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;

    const std::vector<Op>& ops() const;
    // False when something was painted that is neither a filled rectangle nor plain text.
    bool complete() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    int m_width, m_height;
    std::unique_ptr<Engine> m_engine;
};

} // namespace ostrilo
