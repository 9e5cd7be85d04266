#pragma once

#include "reports/Dickendiagramm.h"

#include <QWidget>
#include <vector>

namespace tessarin {

// The thickness chart as a panel of the evaluation view, drawn by the report's chart code on the
// same canvas as the table, fitted to the panel's width.
class Diagrammbild : public QWidget {
    Q_OBJECT
public:
    explicit Diagrammbild(QWidget* parent);

    void setReihen(std::vector<Diagrammreihe> reihen);
    const std::vector<Diagrammreihe>& reihen() const { return m_reihen; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Diagrammreihe> m_reihen;
};

} // namespace tessarin
