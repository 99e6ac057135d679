#pragma once
// The window of the profile chooser: the steel-profile table listed by family, a filter field
// that narrows the list while the user types, and OK / Cancel. With "TRANSFER" the chosen
// primary name is written as one line to the answer file "PROFIL" in TEMP.
//
// Arguments (as the launchers pass them): "TRANSFER"; "DEFAULT=<name>" preselects a profile
// (the name with blanks or with '~' for each blank); "FILTER=<text>" fills the filter field.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class ProfilWahl : public QDialog {
public:
    explicit ProfilWahl(const QStringList &arguments, QWidget *parent = nullptr);

    // The profile family shown for a record's series and name (e.g. "HE A", "IPE").
    static QString familie(int series, const QString &name);

    QLineEdit *filter_feld() const { return filter; }
    QTreeWidget *liste() const { return baum; }
    // The primary name of the selected profile (empty when none).
    QString auswahl() const;
    bool transfer() const { return mit_transfer; }
    // Number of profiles the table gave.
    int anzahl() const { return profile; }

    // Writes the answer file (atomically); false when TEMP is unset or it cannot be written, and
    // then *warum names the file and the reason.
    bool antwort_schreiben(const QString &name, QString *warum = nullptr) const;

    void accept() override;

    // What the window says about a damaged table (the same text as the program's look-up); empty
    // while the table is whole.
    const QString &tabellenfehler() const { return fehler; }
    // How that and an answer that cannot be written reach the user; null shows a message box.
    // Tests record.
    static std::function<void(const QString &text)> meldung;

private:
    void filtern(const QString &text);
    void laden();

    QLineEdit *filter = nullptr;
    QTreeWidget *baum = nullptr;
    bool mit_transfer = false;
    int profile = 0;
    QString fehler;
};
