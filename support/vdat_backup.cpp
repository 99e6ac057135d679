#include "support/vdat_backup.h"

#include <cstring>
#include <sys/stat.h>

#include "platform/wke_files.h"
#include "platform/wke_modal.h"
#include "platform/wke_sheets.h"
#include "support/basefile.h"
#include "support/memory.h"
#include "support/message.h"

namespace {

int backups_on = 1;
VDat_Stream_Fct read_fn = nullptr;
VDat_Stream_Fct write_fn = nullptr;
char backup_name[VDat_Backup_Name_Size];
char clc_backup_name[VDat_Backup_Name_Size];
char compare_name[VDat_Backup_Name_Size];
char data_name_1[VDat_Backup_Name_Size];
char data_name_2[VDat_Backup_Name_Size];
char *last_target = nullptr;
char *last_source = nullptr;

// The joined name, or false (and dst empty) when it does not fit: a cut name could make the
// backup, the second backup and the comparison file one and the same file.
bool Join(char *dst, const char *dir, const char *name, const char *ext)
{
    const int n = std::snprintf(dst, VDat_Backup_Name_Size, "%s%s%s", dir ? dir : "",
                                name ? name : "", ext);
    if (n >= 0 && n < VDat_Backup_Name_Size)
        return true;
    dst[0] = '\0';
    return false;
}

void Set_Names(VDat_Stream_Fct read, VDat_Stream_Fct write, const char *dir, const char *name)
{
    read_fn = read;
    write_fn = write;
    const bool all = Join(backup_name, dir, name, ".bak") &&
                     Join(clc_backup_name, dir, name, ".clcbak") &&
                     Join(compare_name, dir, name, ".cmp");
    if (!all) {
        // No backup under a name that is not the data set's own: none is written, none is
        // found or removed, and every comparison says "changed".
        backup_name[0] = clc_backup_name[0] = compare_name[0] = '\0';
        Put_Error("Dateiname zu lang: keine tempor\x84re Sicherung m\x94glich!");
    }
}

int Read_Stream_with(VDat_Stream_Fct fn, const char *path)
{
    if (!fn || !path[0])
        return 1;
    FILE *f = WKE_Open_Regular(path);
    if (!f)
        return 1;
    const int result = fn(f);
    std::fclose(f);
    return result;
}

}  // namespace

void VDat_Setup_Backup(VDat_Stream_Fct read, VDat_Stream_Fct write, const char *dir,
                       const char *name, const char *data_file_1, const char *data_file_2)
{
    Set_Names(read, write, dir, name);
    if (data_file_1)
        Join(data_name_1, data_file_1, nullptr, "");
    if (data_file_2)
        Join(data_name_2, data_file_2, nullptr, "");
}

void VDat_Setup_Backup_Files(VDat_Stream_Fct read, VDat_Stream_Fct write, const char *dir,
                             const char *name, const char *file_1, const char *file_2)
{
    Set_Names(read, write, dir, name);
    Join(data_name_1, dir, file_1, "");
    Join(data_name_2, dir, file_2, "");
}

void VDat_Backups_Off() { backups_on = 0; }
void VDat_No_Backups() { backups_on = 0; }

int File_Exists(const char *path)
{
    if (!path || !path[0])
        return 0;
    FILE *f = WKE_Open_Regular(path);
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

int VDat_Backup_Exists() { return File_Exists(backup_name); }

int VDat_Write_to(const char *path)
{
    if (!backups_on || !write_fn || !path || !path[0])
        return 1;
    // Into a temporary file of its own beside path, renamed over it only when complete: a failed
    // write keeps the old backup, and no link or pipe at the backup's name is ever opened.
    WKE_Replacement file;
    FILE *f = WKE_Open_Replacement(&file, path, 0, 0);
    if (!f)
        return 1;
    const int result = write_fn(f);
    if (result != 0) {
        WKE_Abandon_Replacement(&file);
        return result;
    }
    return WKE_Commit_Replacement(&file) == 0 ? 0 : 1;
}

int VDat_Write_Backup() { return VDat_Write_to(backup_name); }
int VDat_Write_Clc_Backup() { return VDat_Write_to(clc_backup_name); }

FILE *VDat_Open_Backup()
{
    if (!backups_on || !VDat_Backup_Exists())
        return nullptr;
    return WKE_Open_Regular(backup_name);
}

int VDat_Read_with(VDat_Path_Fct fn, const char *path)
{
    if (!fn || !File_Exists(path))
        return 1;
    FILE *f = WKE_Open_Regular(path);
    if (!f)
        return 1;
    return fn(f, path);
}

int VDat_Read_Backup_with(VDat_Path_Fct fn) { return VDat_Read_with(fn, backup_name); }
int VDat_Read_Clc_Backup_with(VDat_Path_Fct fn) { return VDat_Read_with(fn, clc_backup_name); }

int VDat_Compare_Files(const char *path_1, const char *path_2)
{
    if (!backups_on || !path_1 || !path_2)
        return 1;
    FILE *a = WKE_Open_Regular(path_1);
    if (!a)
        return 1;
    FILE *b = WKE_Open_Regular(path_2);
    if (!b) {
        std::fclose(a);
        return 1;
    }
    int result = 0;
    for (;;) {
        const int ca = std::fgetc(a);
        const int cb = std::fgetc(b);
        if (ca != cb) {
            result = 1;
            break;
        }
        if (ca == EOF)
            break;
    }
    std::fclose(a);
    std::fclose(b);
    return result;
}

int VDat_Files_Differ(const char *path_1, const char *path_2)
{
    return VDat_Compare_Files(path_1, path_2);
}

int VDat_Changed_against(const char *path)
{
    if (!backups_on)
        return 1;
    if (VDat_Write_to(compare_name) != 0)
        return 1;
    return VDat_Compare_Files(compare_name, path);
}

int VDat_Changed_against_Backup() { return VDat_Changed_against(backup_name); }
int VDat_Changed_against_Data() { return VDat_Changed_against(data_name_1); }

int VDat_Changed_against_Clc_Backup()
{
    if (data_name_2[0] && !File_Exists(data_name_2))
        return 1;
    return VDat_Changed_against(clc_backup_name);
}

int VDat_Remove_Backup()
{
    if (backups_on)
        std::remove(backup_name);
    return 0;
}

int VDat_Remove_Clc_Backup()
{
    if (backups_on)
        std::remove(clc_backup_name);
    return 0;
}

int VDat_Remove_Backups()
{
    if (backups_on) {
        std::remove(backup_name);
        std::remove(clc_backup_name);
        std::remove(compare_name);
    }
    return 0;
}

int Check_Temporary_Backup()
{
    if (!VDat_Backup_Exists())
        return 0;
    // The current data in the comparison file: both the test for an unchanged backup and the
    // copy from which a failed recovery puts them back.
    const bool current_saved = backups_on && write_fn && VDat_Write_to(compare_name) == 0;
    const bool unchanged = current_saved && VDat_Compare_Files(compare_name, backup_name) == 0;
    if (!unchanged) {
        Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Fill_Message("Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend");
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies l\x84\xE1t auf einen irregul\x84ren Abbruch schlie\xE1" "en.");
        Fill_Message("");
        Fill_Message("Soll die tempor\x84re Sicherung anstelle der");
        Fill_Message("\x84lteren regul\x84ren Sicherung geladen werden?");
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            FILE *f = backups_on ? WKE_Open_Regular(backup_name) : nullptr;
            int read_result = 1;
            if (f && read_fn) {
                read_result = read_fn(f);
            }
            if (f)
                std::fclose(f);
            if (read_result != 0) {
                // The backup is the only copy of the unsaved edit: it stays. A partial read
                // is undone from the copy of the current data.
                if (current_saved && f)
                    Read_Stream_with(read_fn, compare_name);
                if (backups_on)
                    std::remove(compare_name);
                Put_Error("Datensatz der tempor\x84ren Sicherung nicht lesbar!");
                return 1;
            }
        }
    }
    VDat_Remove_Backups();
    return 0;
}

int Copy_Text_File(const char *target, const char *source)
{
    if (!target || !source || !*target)
        return 1;
    // A folder, a pipe or a device is no file to copy, a copy onto the file itself makes no copy,
    // and a failed copy leaves the old target intact: the shared copy of the platform layer.
    return WKE_Copy_Regular_File(source, target, false) == WKE_Copy_Result::copied ? 0 : 1;
}

int Copy_Base_File_Named(const char *target, const char *source)
{
    Safe_Free(&last_target);
    Safe_Free(&last_source);
    const char *t = Base_Name_Static(target);
    last_target = t ? Counted_Strdup(t) : nullptr;
    const char *s = Base_Name_Static(source);
    last_source = s ? Counted_Strdup(s) : nullptr;
    if (!last_target || !last_source)
        return 1;
    return Copy_Text_File(last_target, last_source);
}

const char *VDat_Backup_Name() { return backup_name; }
const char *VDat_Clc_Backup_Name() { return clc_backup_name; }
const char *VDat_Compare_Name() { return compare_name; }

void VDat_Backup_Reset()
{
    backups_on = 1;
    read_fn = write_fn = nullptr;
    backup_name[0] = clc_backup_name[0] = compare_name[0] = '\0';
    data_name_1[0] = data_name_2[0] = '\0';
    Safe_Free(&last_target);
    Safe_Free(&last_source);
}
