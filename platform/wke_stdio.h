#pragma once
// The stream-function table that a program registers with the environment library. The
// output-list writers fetch it back through WKE_STDIO_FCT and write with its fprintf entry.

#include <cstdio>

struct Stdio_Fct_Table_Type {
    int count;  // number of function entries that follow: 18
    FILE *(*fopen)(const char *, const char *);
    int (*fclose)(FILE *);
    size_t (*fread)(void *, size_t, size_t, FILE *);
    size_t (*fwrite)(const void *, size_t, size_t, FILE *);
    int (*ferror)(FILE *);
    int (*fscanf)(FILE *, const char *, ...);
    int (*fprintf)(FILE *, const char *, ...);
    int (*fseek)(FILE *, long, int);
    long (*ftell)(FILE *);
    int (*fsetpos)(FILE *, const fpos_t *);
    int (*fgetpos)(FILE *, fpos_t *);
    char *(*fgets)(char *, int, FILE *);
    int (*fgetc)(FILE *);
    int (*fputs)(const char *, FILE *);
    int (*fputc)(int, FILE *);
    int (*ungetc)(int, FILE *);
    int (*sscanf)(const char *, const char *, ...);
    int (*sprintf)(char *, const char *, ...);
};

// Keeps the table's address for the life of the process.
void WKESetStdioFctPtr(const Stdio_Fct_Table_Type *table);

// The registered table; null until a program registered one.
extern const Stdio_Fct_Table_Type *WKE_STDIO_FCT;
