// Renders the test interpretation picture of the PDF report: the decision table of a sample's
// result as a grid. Usage: test-interpretation OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QVector>

#include <cstdio>

namespace {

// The image is 751 by 506 pixels: the column widths (743) and the row heights (498) plus this
// margin on both sides fill it exactly, so changing one size means changing another to match.
const QSize image_size(751, 506);
const int margin = 4;
const int header_height = 56;
// With nine rows of 38, the tall row gets 506 − 2 × 4 − 56 − 342 = 100 pixels.
const int row_height = 38;
// Fills the picture; the vertical word "Positive" needs more than one row.
const int tall_row_height = image_size.height() - 2 * margin - header_height - 9 * row_height;
// Widths of the NC, TB A − NC, TB B − NC, PC − NC and Result columns, in that order.
const QVector<int> column_widths = {104, 226, 226, 113, 74};

const QColor grid_color(96, 96, 96);
const QColor header_color(192, 192, 192);
const QColor text_color(32, 32, 32);
// Fills of the three result cells in the rightmost column.
const QColor negative_color(0, 128, 0);
const QColor positive_color(255, 0, 0);
const QColor indeterminate_color(240, 208, 28);

// One cell of the grid: column span and row span in grid units, text, fill.
struct Cell {
    int column;
    int row;
    int column_span;
    int row_span;
    QString text;
    QColor fill = Qt::white;
    QColor ink = text_color;
    // A vertical cell's text is drawn turned a quarter turn, bold, at 18 pixels instead of 15.
    bool vertical = false;
};

// The trailing space separates the sign from the number, as in "≥ 0.50".
const QString le = QStringLiteral("\u2264 ");
const QString ge = QStringLiteral("\u2265 ");
const QString below = QStringLiteral("< 0.35");
const QString weak = ge + QStringLiteral("0.35 and < 25 % of NC");

// Row heights: header, four negative rows, the positive row, four indeterminate rows, NC > 8.
QVector<int> row_heights()
{
    // The index of each height is the Cell::row that uses it: 0 header, 1–4 first block, 5
    // positive, 6–9 second block, 10 the NC > 8.00 row.
    QVector<int> heights = {header_height};
    for (int i = 0; i < 4; ++i)
        heights.append(row_height);
    heights.append(tall_row_height);
    for (int i = 0; i < 5; ++i)
        heights.append(row_height);
    return heights;
}

// Lays out the decision table as cells in grid units; spans merge cells, so no two cells cover the
// same grid square.
QVector<Cell> cells()
{
    const QString minus = QStringLiteral(" \u2212 ");
    const QString unit = QStringLiteral("\n(IU/mL)");
    QVector<Cell> result = {
        {0, 0, 1, 1, QStringLiteral("NC") + unit, header_color},
        {1, 0, 1, 1, QStringLiteral("TB A") + minus + QStringLiteral("NC") + unit, header_color},
        {2, 0, 1, 1, QStringLiteral("TB B") + minus + QStringLiteral("NC") + unit, header_color},
        {3, 0, 1, 1, QStringLiteral("PC") + minus + QStringLiteral("NC") + unit, header_color},
        {4, 0, 1, 1, QStringLiteral("Result"), header_color},
    };
    const QString nc_ok = le + QStringLiteral("8.00");
    const QString any = QStringLiteral("Any");
    // The four combinations in which neither TB well reacts.
    const QString combinations[4][2] = {{below, below}, {below, weak}, {weak, below}, {weak, weak}};
    for (int block = 0; block < 2; ++block) {
        // Block 0 (rows 1–4) pairs these combinations with PC ≥ 0.50 and block 1 (rows 6–9) with
        // PC < 0.50.
        const int first_row = block == 0 ? 1 : 6;
        // One NC cell spans the block's four rows.
        result.append({0, first_row, 1, 4, nc_ok});
        for (int i = 0; i < 4; ++i) {
            result.append({1, first_row + i, 1, 1, combinations[i][0]});
            result.append({2, first_row + i, 1, 1, combinations[i][1]});
        }
        result.append({3, first_row, 1, 4,
                       block == 0 ? ge + QStringLiteral("0.50") : QStringLiteral("< 0.50")});
    }
    // A single Negative cell spans rows 1–4, white on green.
    result.append({4, 1, 1, 4, QStringLiteral("Negative"), negative_color, Qt::white, true});
    result.append({0, 5, 1, 1, nc_ok});
    // In the positive row the two TB columns merge into one cell of column span 2.
    result.append({1, 5, 2, 1,
                   ge + QStringLiteral("0.35 and ") + ge +
                       QStringLiteral("25 % of NC\nin TB A or TB B (or both)")});
    result.append({3, 5, 1, 1, any});
    result.append({4, 5, 1, 1, QStringLiteral("Positive"), positive_color, Qt::white, true});
    result.append({0, 10, 1, 1, QStringLiteral("> 8.00")});
    result.append({1, 10, 1, 1, any});
    result.append({2, 10, 1, 1, any});
    result.append({3, 10, 1, 1, any});
    // Indeterminate spans rows 6–10, the low PC block and the NC > 8.00 row together, in dark ink
    // on yellow.
    result.append(
        {4, 6, 1, 5, QStringLiteral("Indeterminate"), indeterminate_color, text_color, true});
    return result;
}

// Pixel position of the start of entry index: the margin plus all sizes before it; index may equal
// sizes.size(), giving the far edge. Example: offset(column_widths, 2) = 4 + 104 + 226 = 334.
int offset(const QVector<int> &sizes, int index)
{
    int sum = margin;
    for (int i = 0; i < index; ++i)
        sum += sizes[i];
    return sum;
}

// Extent from the start of the first spanned entry to the start of the entry after the span; the
// cell at column 1 with span 2 runs from 108 to offset 3 = 560, 452 pixels wide.
QRect cell_rect(const Cell &cell, const QVector<int> &heights)
{
    const int left = offset(column_widths, cell.column);
    const int top = offset(heights, cell.row);
    return QRect(left, top, offset(column_widths, cell.column + cell.column_span) - left,
                 offset(heights, cell.row + cell.row_span) - top);
}

// Fills, writes the text, then draws the border last so the fill does not cover it.
void draw_cell(QPainter &painter, const Cell &cell, const QRect &rect)
{
    painter.fillRect(rect, cell.fill);
    QFont font = painter.font();
    // Header cells (row 0) and vertical cells are bold.
    font.setBold(cell.row == 0 || cell.vertical);
    font.setPixelSize(cell.vertical ? 18 : 15);
    painter.setFont(font);
    painter.setPen(cell.ink);
    if (cell.vertical) {
        painter.save();
        // The half pixel moves the origin onto the middle of the rect's pixels before turning, so
        // the turned text stays centred.
        painter.translate(rect.center() + QPointF(0.5, 0.5));
        painter.rotate(-90);
        // After a −90° turn the width and height swap, so the text rect is rect.height() wide and
        // centred on the new origin.
        const QRectF turned(-rect.height() / 2.0, -rect.width() / 2.0, rect.height(), rect.width());
        painter.drawText(turned, Qt::AlignCenter, cell.text);
        // Restoring before the border keeps the border unturned.
        painter.restore();
    } else {
        painter.drawText(rect, Qt::AlignCenter, cell.text);
    }
    painter.setPen(QPen(grid_color, 1));
    // Insetting by half a pixel puts the 1-pixel line on the cell's outer pixels instead of
    // smearing it across two pixels with antialiasing.
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

int main(int argc, char *argv[])
{
    // QPainter needs a GUI application for fonts and text.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // A new QImage's pixels are not initialized, hence the white fill.
    QImage image(image_size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans")));
    const QVector<int> heights = row_heights();
    for (const Cell &cell : cells())
        draw_cell(painter, cell, cell_rect(cell, heights));
    // The 2-pixel outer frame is drawn after all cells so it lies over their outer borders.
    painter.setPen(QPen(grid_color, 2));
    painter.setBrush(Qt::NoBrush);
    // The frame spans all columns and rows: 743 by 498 pixels from the margin.
    const QRect table(margin, margin, offset(column_widths, column_widths.size()) - margin,
                      offset(heights, heights.size()) - margin);
    painter.drawRect(QRectF(table).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.end();
    // Exit 0 when the PNG was written, 1 when saving failed; the path is decoded from the local
    // 8-bit encoding.
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
