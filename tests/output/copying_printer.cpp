/*
 * Stands in for a real print engine: one object is both the print engine QPrinter asks for
 * properties and the paint engine QPainter draws with. The CopyingPrinter constructor installs it
 * in both roles and makes the printer the program's test printer until it is destroyed. begin
 * records the copies and collation set so far and opens a page, newPage opens another, and
 * drawTextItem adds each text to the newest page. All other drawing is dropped. Page size, margins
 * and orientation live in one QPageLayout from which metric derives the device sizes, and any
 * other property is kept as it was set.
 */
#include "copying_printer.h"

#include "platform/report_system.h"

#include <QHash>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>
#include <climits>

// Answers QPrinter as a print engine and QPainter as a paint engine; keeps what it is told.
class CopyingPrinter::Engine : public QPaintEngine, public QPrintEngine {
public:
    Engine() : QPaintEngine(AllFeatures) {}

    QList<QStringList> pages;
    int jobCopies = 0;
    bool jobCollated = false;

    // Copies and collation are read when the job begins, so a change made after begin does not
    // show in jobCopies or jobCollated. Each begin opens a page list of its own, so the pages of a
    // second job follow those of the first.
    bool begin(QPaintDevice*) override
    {
        state_ = QPrinter::Active;
        jobCopies = property(PPK_CopyCount).toInt();
        jobCollated = property(PPK_CollateCopies).toBool();
        pages.append(QStringList());
        return true;
    }
    bool end() override
    {
        state_ = QPrinter::Idle;
        return true;
    }
    // Each drawn text goes to the newest page, in drawing order.
    void drawTextItem(const QPointF&, const QTextItem& text) override { pages.last().append(text.text()); }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }

    bool newPage() override
    {
        pages.append(QStringList());
        return true;
    }
    bool abort() override
    {
        state_ = QPrinter::Aborted;
        return true;
    }
    QPrinter::PrinterState printerState() const override { return state_; }

    // The page keys update layout_, so property and metric report the same page that was set.
    // PPK_QPageMargins brings its margins with their unit, so the unit is set first and the
    // margins are read in it.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        switch (key) {
        case PPK_QPageLayout:
            layout_ = value.value<QPageLayout>();
            break;
        case PPK_QPageSize:
            layout_.setPageSize(value.value<QPageSize>());
            break;
        case PPK_QPageMargins: {
            const auto margins = value.value<QPair<QMarginsF, QPageLayout::Unit>>();
            layout_.setUnits(margins.second);
            layout_.setMargins(margins.first);
            break;
        }
        case PPK_Orientation:
            layout_.setOrientation(QPageLayout::Orientation(value.toInt()));
            break;
        default:
            values_.insert(key, value);
        }
    }
    // Answering true to PPK_SupportsMultipleCopies is what makes this printer take on the copies
    // itself. Copy count and resolution fall back to 1 and 600 until set, and keys never set give
    // an invalid QVariant.
    QVariant property(PrintEnginePropertyKey key) const override
    {
        switch (key) {
        case PPK_SupportsMultipleCopies:
            return true;
        case PPK_QPageLayout:
            return QVariant::fromValue(layout_);
        case PPK_QPageSize:
            return QVariant::fromValue(layout_.pageSize());
        case PPK_Orientation:
            return int(layout_.orientation());
        case PPK_CopyCount:
            return values_.value(key, 1);
        case PPK_Resolution:
            return values_.value(key, Resolution);
        case PPK_PrinterName:
            return QStringLiteral("Copier");
        default:
            return values_.value(key);
        }
    }

    // Sizes come from layout_ at the current resolution, the whole sheet when PPK_FullPage is set
    // and otherwise the part inside the margins. For example, Letter is 612 by 792 points; less
    // 18-point margins it is 576 by 756, which at 600 dpi gives 4800 by 6300 pixels.
    int metric(QPaintDevice::PaintDeviceMetric id) const override
    {
        const int dpi = property(PPK_Resolution).toInt();
        const bool full = property(PPK_FullPage).toBool();
        const QRect pixels = full ? layout_.fullRectPixels(dpi) : layout_.paintRectPixels(dpi);
        const QRectF millimetres = full ? layout_.fullRect(QPageLayout::Millimeter) : layout_.paintRect(QPageLayout::Millimeter);
        switch (id) {
        case QPaintDevice::PdmWidth:
            return pixels.width();
        case QPaintDevice::PdmHeight:
            return pixels.height();
        case QPaintDevice::PdmWidthMM:
            return qRound(millimetres.width());
        case QPaintDevice::PdmHeightMM:
            return qRound(millimetres.height());
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return dpi;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    static constexpr int Resolution = 600;
    QPrinter::PrinterState state_ = QPrinter::Idle;
    // The margins are in points, the default unit of this QPageLayout constructor.
    QPageLayout layout_{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)};
    QHash<int, QVariant> values_;
};

// The engine object is owned here, and QPrinter gets only raw pointers to it for both roles.
CopyingPrinter::CopyingPrinter() : engine_(std::make_unique<Engine>())
{
    setEngines(engine_.get(), engine_.get());
    // The printer that was set before is kept so the destructor can put it back.
    previous_ = SetTestPrinter(this);
}

CopyingPrinter::~CopyingPrinter()
{
    SetTestPrinter(previous_);
}

// Gives a copy of the page texts recorded so far, across all jobs.
QList<QStringList> CopyingPrinter::pages() const
{
    return engine_->pages;
}

int CopyingPrinter::jobCopies() const
{
    return engine_->jobCopies;
}

bool CopyingPrinter::jobCollated() const
{
    return engine_->jobCollated;
}
