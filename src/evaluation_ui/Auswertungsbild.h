#pragma once

#include "app/Auswertungsansicht.h"
#include "reports/Berichtsauftrag.h"
#include "reports/Seitenzeilen.h"

#include <QAbstractScrollArea>
#include <optional>
#include <vector>

namespace tessarin {

// The evaluation as one long page that scrolls: drawn by the report code, of which only the
// lines in the window are drawn, so a long work item scrolls as fast as a short one. Ctrl+wheel
// and Ctrl+"+"/"-" zoom; Ctrl+0 fits the page to the width again.
class Auswertungsbild : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit Auswertungsbild(QWidget* parent);

    void setSeite(std::optional<Bildschirmseite> seite, const Bildschirmgeometrie& geometrie);
    // Pixels per 0.1 mm.
    double massstab() const { return m_massstab; }
    void setMassstab(double massstab);
    void breiteAnpassen();
    // The shown page's texts line by line, for screen readers (Auswertungszugang); read from the
    // page when first asked for.
    const std::vector<std::vector<Seitentext>>& seitenzeilen() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bildlaufEinrichten();

    std::optional<Bildschirmseite> m_seite;
    mutable std::optional<std::vector<std::vector<Seitentext>>> m_seitenzeilen;
    Bildschirmgeometrie m_geometrie;
    double m_massstab = 0.5;
    bool m_breiteAnpassen = true;
};

} // namespace tessarin
