#pragma once
// Sheet data tables: editable lists of equal-sized records (rows) shown in a scrollable view
// area of a sheet page. The table owns the rows; the page supplies a row callback that adds a
// row's own items. Around the rows the table adds buttons to delete and duplicate a row and to
// append one (a copy of the template row), row numbers, and header buttons over columns whose
// menu sorts the rows by the column or fills the column with a start value and an increment.
//
// 55 slots (0..54), module state, main thread only. Every routine with a table number does
// nothing (0 or null) for a number outside 0..54 or a free slot.

#include <cstddef>

#include "envui/sheet_dialog.h"

constexpr int SHEET_TABLE_SLOTS = 55;

// Returns the table number, -1 when all slots are in use (or the row size is negative).
int Register_Sheet_Table(int area, int top, int left, int right, int row_height, int row_size,
                         Sheet_Table_Row_Fct row_callback);
void Move_Sheet_Table(int table, int top, int left);
// kind 1 delete buttons, 2 duplicate buttons, 3 append button, 4 row numbers.
void Set_Sheet_Table_Control(int table, int kind, int dx, int dy);
void Set_Sheet_Table_Max_Rows(int table, int n);
void Set_Sheet_Table_Template(int table, const void *record);
// flags bit 1 sortable, bit 2 fillable; format null: "%14.8f" (at most 35 characters kept).
// The byte offset must leave room for a double inside the row.
void Add_Sheet_Table_Column(int table, int x, int y, int stored, int flags, const char *format,
                            int offset);
void Append_Sheet_Table_Row(int table, const void *record);
void Clear_Sheet_Table_Rows(int table);
void Free_Sheet_Table(int table);
void Free_Sheet_Tables_of_Area(int area);
int Get_Sheet_Table_Row_Count(int table);
int Get_Sheet_Table_Row_Position(int table, const void *row);
void *First_Sheet_Table_Row(int table);
void *Next_Sheet_Table_Row(int table);
void Table_Row_Menu(int table);
// 0 not for the table, 1 handled, 2 rows changed.
int Handle_Sheet_Table_Event(int table);
void Fill_Table_Column_Sheet();
void Sort_Table_Column_Ascending();
void Sort_Table_Column_Descending();

// The column operations on a given table and column (0-based column index), as the column menu
// runs them. Mode 1: every row; mode 2: rows first..last (from 1).
void Sort_Sheet_Table_Column(int table, int column, int descending);
void Fill_Sheet_Table_Column(int table, int column, int mode, int first, int last, double start,
                             double increment);
// Whether the append row and the active duplicate buttons are shown (rows below the maximum).
int Sheet_Table_Can_Grow(int table);

// Test support: every slot freed and forgotten.
void Sheet_Tables_Reset();
