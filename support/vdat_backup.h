#pragma once
// Temporary backups of the data set being edited. The owner of the data registers a function
// that writes the whole data set to a stream and one that reads it back, with the names of its
// backup files: the temporary backup "<dir><name>.bak", the second backup "<dir><name>.clcbak"
// and the comparison file "<dir><name>.cmp". The module writes backups, tells whether the
// current data differ from a backup or the data file (byte-wise, through the comparison file),
// removes backups and, at the start of editing, offers to recover a temporary backup that an
// aborted run left behind.
//
// A recovery that cannot be read keeps every backup, and the current data are read back from
// the comparison file the module wrote before, so that a partial read leaves nothing changed.
//
// Module state, one instance per process, single-threaded.

#include <cstdio>

using VDat_Stream_Fct = int (*)(FILE *stream);
using VDat_Path_Fct = int (*)(FILE *stream, const char *path);

// Room for the longest path the system opens and the longest suffix. A name that does not fit is
// refused, never cut: the setup then leaves all three backup names empty (no backup is written,
// found or removed, every comparison says "changed") and says so; a data-file name that does
// not fit is empty (the data count as changed).
constexpr int VDat_Backup_Name_Size = 4096 + 16;

void VDat_Setup_Backup(VDat_Stream_Fct read, VDat_Stream_Fct write, const char *dir,
                       const char *name, const char *data_file_1, const char *data_file_2);
void VDat_Setup_Backup_Files(VDat_Stream_Fct read, VDat_Stream_Fct write, const char *dir,
                             const char *name, const char *file_1, const char *file_2);
void VDat_Backups_Off();
void VDat_No_Backups();
int VDat_Backup_Exists();
int VDat_Write_to(const char *path);
int VDat_Write_Backup();
int VDat_Write_Clc_Backup();
FILE *VDat_Open_Backup();
// fn receives the open stream and keeps it (closes it).
int VDat_Read_with(VDat_Path_Fct fn, const char *path);
int VDat_Read_Backup_with(VDat_Path_Fct fn);
int VDat_Read_Clc_Backup_with(VDat_Path_Fct fn);
int VDat_Compare_Files(const char *path_1, const char *path_2);
int VDat_Files_Differ(const char *path_1, const char *path_2);
int VDat_Changed_against(const char *path);
int VDat_Changed_against_Backup();
int VDat_Changed_against_Data();
int VDat_Changed_against_Clc_Backup();
int VDat_Remove_Backup();
int VDat_Remove_Clc_Backup();
int VDat_Remove_Backups();
// 0 nothing loaded or loaded successfully, 1 the backup could not be read.
int Check_Temporary_Backup();
int File_Exists(const char *path);
// Copies source byte for byte to target: 0 on success, 1 when the source is no readable file or
// the copy could not be written completely. The copy goes to a temporary file beside the target
// that replaces it only when written and closed, so a failed copy leaves the target as it was. A
// copy onto the file itself (same device and inode, whatever the spelling) changes nothing and
// is refused (1), as is a write-protected target.
int Copy_Text_File(const char *target, const char *source);
int Copy_Base_File_Named(const char *target, const char *source);

// Test support: the three backup names, and a reset (backups on, no functions, no names).
const char *VDat_Backup_Name();
const char *VDat_Clc_Backup_Name();
const char *VDat_Compare_Name();
void VDat_Backup_Reset();
