#pragma once

#include "app/Handbuch.h"

#include <QTextBlock>
#include <QTextBrowser>

namespace tessarin {

// The page of the manual in the help window: Markdown as Qt renders it, the pictures from the
// manual's folders, and in place of a picture that is not there (a build whose pictures were
// not made) a grey box that names it.
class Handbuchansicht : public QTextBrowser {
public:
    Handbuchansicht(const Handbuch& handbuch, QWidget* parent);

    // Shows `seite` at the heading of anchor `abschnitt` (the top for none); false when the page
    // has no such heading.
    bool zeigen(const Handbuchseite& seite, const std::string& abschnitt);
    // Selects the first place after the shown heading that holds `wort`.
    void markieren(const QString& wort);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QImage platzhalter(const QString& name) const;

    const Handbuch& m_handbuch;
    QTextBlock m_abschnitt;
};

} // namespace tessarin
