#pragma once

#include "core/model/EntryRule.h"

#include <QObject>
#include <functional>
#include <map>
#include <string>

class QLineEdit;

namespace tessarin {

class Messenger;

// Number and station fields of a dialog when the user leaves them: a text the entry rule takes
// is shown in its standard form; a refused one stays as typed, the user is told why and the focus
// goes back to the field. The message waits until the focus change is over, and is left out when
// the dialog has closed (Abbrechen) or another message already stands (OK checks every field
// again and says it then), so one slip gives one message.
class Feldpruefung : public QObject {
    Q_OBJECT
public:
    using Pruefen = std::function<FieldText(const std::string&)>;

    Feldpruefung(Messenger& messenger, QObject* parent) : QObject(parent), m_messenger(messenger) {}

    void beobachten(QLineEdit* feld, Pruefen pruefen);
    // The same check now, as leaving the field (or Return in it, `mitFokus`) does it.
    void verlassen(QLineEdit* feld, bool mitFokus = false);
    // OK or Abbrechen: the dialog says itself what is wrong, a message still waiting is dropped.
    void verwerfen() { m_wartend.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void melden(QLineEdit* feld, bool mitFokus);

    Messenger& m_messenger;
    std::vector<std::pair<QLineEdit*, Pruefen>> m_felder;
    // Fields with a message still to come, and whether Return (not leaving) asked for it.
    std::map<QLineEdit*, bool> m_wartend;
};

} // namespace tessarin
