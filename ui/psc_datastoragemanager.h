#pragma once
// The template store: named data sets of the application in one text file per program in the
// user's data directory ("<DRAM>/<program string>.PSC"), shared by several owners, each of which
// sees only the entries of its own kind key. The store never interprets an entry's payload: the
// owner's writer writes it and the owner's reader reads it back.
//
// File form: each entry is "##### <kind>", "~~~~~ <name>", "~~~~~ <save time in seconds>", the
// payload lines and one empty line, every line ending with CR LF (LF, CR alone and CR CR LF are
// read as well, and a UTF-8 byte-order mark is passed over). An entry runs up to the next "##### " line. Every
// byte that is not part of an entry being removed or renamed travels through every rewrite
// unchanged: other kinds' entries, lines before the first entry, headers that are damaged. A file
// in a form the store cannot read (UTF-16) is never rewritten; storing into it is refused with a
// message. An entry holding a NUL byte is not listed and keeps its bytes. What is wrong with a
// file is told when the dialog is shown. The file is only ever replaced through a complete new file beside it; a write that
// fails leaves it as it was and is reported.

#include <QDialog>
#include <QString>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ui_psc_datastoragemanager.h"

// Writes the payload of a new entry (each line ending with a line end) and leaves the stream open.
typedef void (*PSC_Writer)(FILE *stream, void *context);
// Reads an entry's payload into the context and leaves the stream open. The stream ends with the
// entry. Returns 1 when the payload was read, 0 when it is damaged (the context must then be
// unchanged).
typedef int (*PSC_Reader)(FILE *stream, void *context);

enum { PSC_NAME_MAX = 48 };

// One recognised entry of the store file.
struct PSC_Storob {
    long offset = 0;            // position of the entry's "##### " line
    long payload = 0;           // position of the first payload line
    char kind[PSC_NAME_MAX + 1] = {};
    char name[PSC_NAME_MAX + 1] = {};
    QString saved_text;         // display text of the save time
    unsigned long saved_time = 0;
    std::string saved_field;    // the save time's field as the file holds it, damaged or not
    int status = 0;             // 1 own kind, 0 other kind, 2 renamed (not written), -1 deleted (not written)
};

class PSC_DataStorageManager : public QDialog {
    Q_OBJECT

public:
    PSC_DataStorageManager(const char *kind, const char *title, void *context, PSC_Reader reader,
                           PSC_Writer writer);
    PSC_DataStorageManager();
    ~PSC_DataStorageManager() override;

    Ui_PSC_DataStorageManager ui;

    // Reads the entry list from the store file (an empty list without a path or a file).
    void Scan_PSC_File(const char *kind);
    // Writes the store file anew from the entry list, adding a new entry of the given name when
    // name is not null. 1 when written, 0 when not (a message was shown, the file is unchanged).
    // A file changed from elsewhere since the last scan is not written: the list is read again
    // from it (pending renames and deletions dropped) and shown, and the message says so.
    int Rewrite_PSC_File(const char *kind, const char *name);
    // Loads the current entry through the reader; 1 when loaded.
    int Load_PSC_Entry();
    // Stores the owner's data under name (code page 850, trimmed first); 1 when stored.
    int Store_PSC_Entry(const char *kind, const char *name);

    // The store file's path; empty when the environment names no data directory or program.
    const std::string &path() const { return store_path; }
    const std::vector<PSC_Storob> &entries() const { return list; }
    int current_entry() const { return current; }
    // What is wrong with the store file as last scanned; empty when nothing is.
    const QString &damage() const { return schaden; }
    int pending_changes() const { return pending; }
    // What the owner's templates are, in the accusative with its article ("den zu speichernden
    // Aufbau"), for the message on a missing name.
    void setGegenstand(const QString &akkusativ);

    // How messages and the overwrite question reach the user; null shows a message box. Tests put
    // recorders here. The question's answer is true for Yes.
    static std::function<void(const QString &text)> meldung;
    static std::function<bool(const QString &text)> frage;

public slots:
    void reload_objects();
    void Fill_Storobs_to_Area();
    void Fill_Bezeichnung(int row);
    void set_buttons_activity(int tab);
    void speicher_new_object();
    void lade_object();
    void save_object();
    void rename_object();
    void delete_object();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // zeit_schaden: a byte of the first entry line whose save time is damaged, or npos.
    void schaeden_pruefen(size_t zeit_schaden);
    void schaden_melden();
    int visible_index(int row) const;
    // Where the bytes of list entry i end: at the next "##### " line or the end of the file.
    size_t eintrag_ende(size_t i) const;
    void zeige(const QString &text) const;
    // False (after saying so) when the typed name holds a character the store file cannot keep.
    bool bezeichnung_haltbar() const;
    // The visible entries of that kind and name, but for the entry ausser (-1: none).
    std::vector<size_t> gleichnamige(const std::string &kind, const std::string &name, int ausser) const;
    // Asks whether the entry of the typed name may be replaced; true for Yes.
    bool ueberschreiben_erlaubt(const char *getippt) const;

    std::string kind_key;
    void *context = nullptr;
    PSC_Reader reader = nullptr;
    PSC_Writer writer = nullptr;
    std::string store_path;
    std::string inhalt;          // the store file's bytes as last scanned
    bool datei_da = false;       // the store file existed at the last scan
    bool fremd = false;          // the store file is in a form the store cannot read
    QString schaden;             // what is wrong with the store file, for the user
    QString gemeldet;            // the damage told last, so that it is told once
    std::vector<size_t> grenzen; // positions of every "##### " line, in file order
    std::vector<PSC_Storob> list;
    int current = -1;
    int pending = 0;
    bool neu_gelesen = false;    // the last rewrite found the file changed and read the list again
    QString gegenstand = QStringLiteral("die zu speichernde Vorlage");
};
