// The report file (always written, emptied at start) and the trace log
// (behind a switch that both programs leave off).
#pragma once

extern int g_ECSwitch;
extern char g_szECFileName[260];
extern unsigned char g_bECFileCreated;
extern char g_szReportFileName[260];

void ECInit(int sw, const char* path);
void ECWriteLine(const char* text);
void ECSP(const char* format, ...);
int InitReportFile(const char* path);
int WriteReport(const char* format, ...);
// A report line that also goes to the trace log; formatted texts are cut
// to kReportECLineSize bytes.
const int kReportECLineSize = 1024;
int WriteReportLineEC(const char* text);
int WriteReportEC(const char* format, ...);
