#include "ui/Handbuchansicht.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace tessarin {

namespace {

// The widest a picture is shown, and the least it is made narrow to fit a small window.
constexpr int kBildbreite = 680;
constexpr int kKleinsteBildbreite = 320;

} // namespace

Handbuchansicht::Handbuchansicht(const Handbuch& handbuch, QWidget* parent)
    : QTextBrowser(parent), m_handbuch(handbuch) {
    // Links go through the help window, which knows the pages and keeps the history.
    setOpenLinks(false);
}

bool Handbuchansicht::zeigen(const Handbuchseite& seite, const std::string& abschnitt) {
    document()->setMarkdown(QString::fromStdString(seite.text));
    // Qt's headings carry no anchors: the heading blocks come in the order the page has them.
    int nummer = 0;
    m_abschnitt = document()->begin();
    bool gefunden = abschnitt.empty();
    for (QTextBlock block = document()->begin(); block.isValid() && !gefunden; block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        const size_t i = static_cast<size_t>(nummer++);
        if (i < seite.abschnitte.size() && seite.abschnitte[i].anker == abschnitt) {
            m_abschnitt = block;
            gefunden = true;
        }
    }
    setTextCursor(QTextCursor(m_abschnitt));
    verticalScrollBar()->setValue(
        static_cast<int>(document()->documentLayout()->blockBoundingRect(m_abschnitt).top()));
    return gefunden;
}

void Handbuchansicht::markieren(const QString& wort) {
    setTextCursor(QTextCursor(m_abschnitt));
    if (!wort.isEmpty())
        find(wort);
}

QVariant Handbuchansicht::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource)
        return QTextBrowser::loadResource(type, name);
    const QString verweis = name.toString(QUrl::PrettyDecoded);
    QImage bild;
    if (const std::optional<std::string> datei = m_handbuch.bilddatei(verweis.toStdString()))
        bild.load(QString::fromStdString(*datei));
    if (bild.isNull())
        return platzhalter(name.fileName());
    // As wide as the page is when it is shown, so no picture needs scrolling sideways.
    const int breite =
        std::clamp(viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 8,
                   kKleinsteBildbreite, kBildbreite);
    if (bild.width() > breite)
        bild = bild.scaledToWidth(breite, Qt::SmoothTransformation);
    return bild;
}

QImage Handbuchansicht::platzhalter(const QString& name) const {
    QImage bild(480, 72, QImage::Format_RGB32);
    bild.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter maler(&bild);
    maler.setPen(QColor(0x88, 0x88, 0x88));
    maler.drawRect(bild.rect().adjusted(0, 0, -1, -1));
    maler.setPen(palette().color(QPalette::Text));
    maler.drawText(bild.rect().adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Bild „%1“ nicht vorhanden – die Bilder des Handbuchs entstehen mit "
                                  "dem Screenshot-Programm (Build-Ziel handbuch_bilder).")
                       .arg(name));
    return bild;
}

} // namespace tessarin
