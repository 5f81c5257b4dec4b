// Names of the standard window messages, for the per-window message log.
#pragma once

struct cMessageName {
    unsigned int nMessage;
    const char* lpszName;
};

// The table in its fixed order; where a number has two names the first row
// is the one reported.
extern const cMessageName g_MessageNames[];
extern const int g_nMessageNameCount;

// The table's name of the message, else its decimal text in one static
// buffer that the next unlisted number overwrites.
const char* GetMessageName(unsigned int message);
