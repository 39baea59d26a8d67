/* Temporary engine while the table-driven one is written. */
#include <stdio.h>
#include <string.h>
#include "format_engine.h"

int RunFormatEngine(BoundedSink *sink, const char *format, va_list args)
{
    char text[4096];
    int n = vsnprintf(text, sizeof text, format, args);
    if (n < 0)
        return -1;
    if (n > sink->room) {
        memcpy(sink->next, text, (size_t)sink->room);
        sink->room = -1;
        return -1;
    }
    memcpy(sink->next, text, (size_t)n);
    sink->next += n;
    sink->room -= n;
    return n;
}
