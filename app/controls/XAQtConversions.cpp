/*
 * Converts the application's own colour, font, attributed-string and image types to Qt's and back,
 * and derives a few colours, tooltips and resized or monochrome images from them. Colours pass
 * through 0–1 float components, and images pass through tightly packed RGBA bytes, 4 per pixel.
 * Attributed strings become Qt rich-text HTML, one span per attribute run.
 */
#include "app/controls/XAQtConversions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QColor XAQColor(const XAColor &color) { return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha); }

XAColor XAColorFromQColor(const QColor &color) {
    // toRgb first, so a colour held in another spec still yields RGB components.
    const QColor rgb = color.toRgb();
    return XAColor::rgb(rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF());
}

QColor xa_colorByModifyingHSBWithBlock(const QColor &color, const XAHSBModifier &modify) {
    // Both directions of conversion, so the HSB edit itself is done by the overload that takes the
    // application's colour type.
    return XAQColor(xa_colorByModifyingHSBWithBlock(XAColorFromQColor(color), modify));
}

QFont xa_fontWithSize(QFont font, double points) {
    // The point value is rounded and applied as a pixel size of at least 1; for example, 12.6
    // gives 13 and 0.4 gives 1.
    font.setPixelSize(std::max(1, int(std::lround(points))));
    return font;
}

QColor xa_darkContentBackgroundColor() { return XAQColor(XAColor::white(0.13)); }

QColor xa_secondaryTextColor(const QColor &text, const QColor &background) {
    // The result lies 65% of the way from background to text. White text on black gives 0.65 grey.
    // The alpha is not carried over.
    const auto mix = [](double from, double to) { return from + (to - from) * 0.65; };
    return QColor::fromRgbF(float(mix(background.redF(), text.redF())), float(mix(background.greenF(), text.greenF())),
                            float(mix(background.blueF(), text.blueF())));
}

QColor xa_darkColor(const QColor &color) {
    // Brightness is capped at 0.3 and hue, saturation and alpha are kept, so an already dark
    // colour comes back unchanged.
    return xa_colorByModifyingHSBWithBlock(
        color, [](double &, double &, double &brightness, double &) { brightness = std::min(brightness, 0.3); });
}

namespace {

// Builds CSS declarations joined by "; ". A fixed-pitch font gets a monospace fallback, and a
// system font names no family. Only colours of the Plain role are written, and a marker's
// background is added after any plain one.
QString styleOfAttributes(const XATextAttributes &attributes) {
    QStringList style;
    if (attributes.font) {
        const XAFont &font = *attributes.font;
        if (font.fixedPitch) {
            style << QStringLiteral("font-family: '%1', monospace").arg(QString::fromStdString(font.family));
        } else if (!font.isSystemFont()) {
            style << QStringLiteral("font-family: '%1'").arg(QString::fromStdString(font.family));
        }
        style << QStringLiteral("font-size: %1pt").arg(font.pointSize);
        if (font.bold) {
            style << QStringLiteral("font-weight: bold");
        }
        if (font.italic) {
            style << QStringLiteral("font-style: italic");
        }
    }
    auto plainColor = [](const std::optional<XAColor> &color) {
        return color && color->role == XAColorRole::Plain ? color : std::nullopt;
    };
    if (const auto color = plainColor(attributes.foregroundColor)) {
        style << QStringLiteral("color: %1").arg(XAQColor(*color).name(QColor::HexRgb));
    }
    if (const auto color = plainColor(attributes.backgroundColor)) {
        style << QStringLiteral("background-color: %1").arg(XAQColor(*color).name(QColor::HexRgb));
    }
    if (attributes.underline) {
        style << QStringLiteral("text-decoration: underline");
    }
    if (attributes.marker) {
        style << QStringLiteral("background-color: #fff3a0");
    }
    return style.join(QStringLiteral("; "));
}

} // namespace

QString XARichTextFromAttributedString(const XAAttributedString &text) {
    QString html;
    for (const XAAttributeRun &run : text.runs()) {
        // Each run's range slices the byte string, then the piece is HTML-escaped with newlines
        // turned into line breaks. A run without style is emitted bare, and a link wraps the span.
        const std::string piece = text.string().substr(run.range.location, run.range.length);
        QString escaped =
            QString::fromStdString(piece).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        const QString style = styleOfAttributes(run.attributes);
        QString span = style.isEmpty() ? escaped : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, escaped);
        if (run.attributes.link) {
            span = QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(QString::fromStdString(*run.attributes.link).toHtmlEscaped(), span);
        }
        html += span;
    }
    return html;
}

QImage XAQImage(const XAImage &image) {
    const XABitmap *bitmap = image.bestRepresentation();
    // No bitmap, or a non-positive size, yields a null image.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) {
        return {};
    }
    QImage result(bitmap->pixels.data(), bitmap->width, bitmap->height, bitmap->width * 4, QImage::Format_RGBA8888);
    return result.copy(); // the wrapper does not own the pixels
}

XAImage XAImageFromQImage(const QImage &image) {
    // Any input format is converted to RGBA8888, so each row is copied as width × 4 bytes into the
    // bitmap.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    XABitmap bitmap = XABitmap::blank(rgba.width(), rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        std::copy_n(rgba.constScanLine(y), rgba.width() * 4, bitmap.pixel(0, y));
    }
    return XAImage(std::move(bitmap));
}

QImage xa_imageResizedToSize(const QImage &image, QSize size) {
    // The image is stretched to exactly the size without keeping its aspect ratio, over a
    // transparent background.
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return result;
}

QImage xa_monochromeImage(const QImage &image) { return XAQImage(xa_monochromeImage(XAImageFromQImage(image))); }

bool xa_writeToPNGFile(const QImage &image, const QString &path) { return image.save(path, "PNG"); }

QString XAPlainTextToolTip(const QString &text) {
    // An empty text stays empty, so no tooltip is shown. Otherwise it is escaped and kept
    // preformatted, so line breaks and spaces survive.
    if (text.isEmpty()) {
        return text;
    }
    return QStringLiteral("<p style=\"white-space: pre\">%1</p>").arg(text.toHtmlEscaped());
}
