/*
 * tovrel_host_glue.h - the exports every host plug-in repeats, from one macro.
 *
 * A plug-in that implements the second edition (a TovrelHostInterface with `upload` and
 * `release`) writes, in one of its source files:
 *
 *     TOVREL_HOST_DECLARE_PLUGIN("My host", "My host settings", showMySettings, &myInterface)
 *
 * and gets every export of tovrel_host.h: the version, the display name, the settings
 * window's caption and call (pass "" and NULL for none), the query that hands out
 * `myInterface`, TovrelHostAttach (read the program's facts back with tovrel_host_program()),
 * and the first edition's ReasetDllSream, SendPart and UploadPicture for programs that speak
 * no other. Those gather the parts and send them through `upload` as one request whose stop
 * is the program's quitting signal, so a first-edition transfer ends when the program quits.
 *
 * Plain C (C99) and C++; the first-edition state is the plug-in's own, in the source file
 * that uses the macro.
 */
#ifndef TOVREL_HOST_GLUE_H
#define TOVREL_HOST_GLUE_H

#include "tovrel_host.h"

#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
#define TOVREL_GLUE_CAST(type, value) static_cast<type>(value)
extern "C" {
#else
#define TOVREL_GLUE_CAST(type, value) ((type)(value))
#endif

#if defined(_WIN32)
#define TOVREL_GLUE_LOCAL
#else
#define TOVREL_GLUE_LOCAL __attribute__((visibility("hidden")))
#endif

/* What the program handed over in TovrelHostAttach, or NULL before that (or from a program
   that does not attach). Defined by TOVREL_HOST_DECLARE_PLUGIN, inside the plug-in only. */
TOVREL_GLUE_LOCAL const TovrelProgramInfo *tovrel_host_program(void);

/* Whether the program says it is quitting; 0 when it told nothing. */
static inline int32_t tovrel_host_program_quitting(void *context)
{
    const TovrelProgramInfo *program = tovrel_host_program();
    (void)context;
    if (!program || program->size < offsetof(TovrelProgramInfo, quitting_context) + sizeof(void *) ||
        !program->quitting)
        return 0;
    return program->quitting(program->quitting_context);
}

/* The bytes the first edition hands over in parts, and the text its UploadPicture returns. */
typedef struct TovrelGlueFirstEdition {
    uint8_t *bytes;
    size_t size;
    size_t capacity;
    int out_of_memory;
    char *text;
} TovrelGlueFirstEdition;

static inline void tovrel_glue_reset(TovrelGlueFirstEdition *state)
{
    free(state->bytes);
    free(state->text);
    memset(state, 0, sizeof *state);
}

static inline void tovrel_glue_add_part(TovrelGlueFirstEdition *state, const void *bytes, int32_t size)
{
    size_t wanted;
    if (!bytes || size <= 0 || state->out_of_memory)
        return;
    wanted = state->size + TOVREL_GLUE_CAST(size_t, size);
    if (wanted > state->capacity) {
        size_t capacity = state->capacity ? state->capacity : TOVREL_HOST_PART_SIZE;
        uint8_t *grown;
        while (capacity < wanted)
            capacity *= 2;
        grown = TOVREL_GLUE_CAST(uint8_t *, realloc(state->bytes, capacity));
        if (!grown) {
            state->out_of_memory = 1;
            return;
        }
        state->bytes = grown;
        state->capacity = capacity;
    }
    memcpy(state->bytes + state->size, bytes, TOVREL_GLUE_CAST(size_t, size));
    state->size = wanted;
}

static inline char *tovrel_glue_copy(const char *text)
{
    const size_t length = strlen(text);
    char *copy = TOVREL_GLUE_CAST(char *, malloc(length + 1));
    if (copy)
        memcpy(copy, text, length + 1);
    return copy;
}

static inline void tovrel_glue_upload(TovrelGlueFirstEdition *state, const TovrelHostInterface *host,
                                      const char *file_name, const char **link, TovrelCallback set_max,
                                      TovrelCallback step, const int32_t *id, int32_t *outcome)
{
    TovrelUploadRequest request;
    TovrelUploadResult result;
    int32_t done = TOVREL_UPLOAD_FAILED;
    const char *text = "not enough memory for the picture";
    memset(&request, 0, sizeof request);
    memset(&result, 0, sizeof result);
    free(state->text);
    state->text = NULL;
    if (!state->out_of_memory) {
        request.size = sizeof request;
        request.file_name = file_name;
        request.bytes = state->bytes;
        request.byte_count = state->size;
        request.id = id ? *id : 0;
        request.set_max = set_max;
        request.step = step;
        request.stop = tovrel_host_program_quitting;
        result.size = sizeof result;
        done = host->upload(&request, &result);
        text = done == TOVREL_UPLOAD_DONE ? result.link : result.reason;
        if (!text)
            text = done == TOVREL_UPLOAD_STOPPED ? "stopped" : "the upload failed";
    }
    state->text = tovrel_glue_copy(text);
    if (!state->out_of_memory)
        host->release(&result);
    /* The picture is sent: its bytes are not kept until the next one. */
    free(state->bytes);
    state->bytes = NULL;
    state->size = state->capacity = 0;
    state->out_of_memory = 0;
    if (link)
        *link = state->text;
    if (outcome)
        *outcome = done == TOVREL_UPLOAD_DONE && state->text ? 0 : 1;
}

#ifdef __cplusplus
}
#endif

/*
 * The exports. NAME: the display name; FORM: the settings window's caption, "" for none;
 * SHOW_FORM: a void(void) function that shows it, or NULL; INTERFACE: a pointer to the
 * plug-in's second-edition TovrelHostInterface, valid while the library is loaded.
 */
#define TOVREL_HOST_DECLARE_PLUGIN(NAME, FORM, SHOW_FORM, INTERFACE)                                         \
    static const TovrelProgramInfo *tovrel_glue_program_ = NULL;                                             \
    static TovrelGlueFirstEdition tovrel_glue_first_edition_;                                                \
    /* The last answer's text lives until the next call, or until the library is unloaded. */                \
    __attribute__((destructor)) static void tovrel_glue_unload_(void)                                        \
    {                                                                                                        \
        tovrel_glue_reset(&tovrel_glue_first_edition_);                                                      \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_GLUE_LOCAL const TovrelProgramInfo *tovrel_host_program(void)                \
    {                                                                                                        \
        return tovrel_glue_program_;                                                                         \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT void TovrelHostAttach(const TovrelProgramInfo *program)          \
    {                                                                                                        \
        tovrel_glue_program_ = program && program->size >= sizeof(uint32_t) ? program : NULL;                \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT int32_t TovrelDllVersion(void)                                   \
    {                                                                                                        \
        return TOVREL_HOST_ABI_VERSION;                                                                      \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT const char *TovrelDllName(void)                                  \
    {                                                                                                        \
        return NAME;                                                                                         \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT const char *TovrelDllForm(void)                                  \
    {                                                                                                        \
        return FORM;                                                                                         \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT void HostForm(void)                                              \
    {                                                                                                        \
        void (*show)(void) = SHOW_FORM;                                                                      \
        if (show)                                                                                            \
            show();                                                                                          \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT const TovrelHostInterface *TovrelHostQuery(uint32_t edition)     \
    {                                                                                                        \
        return edition == TOVREL_HOST_EDITION ? (INTERFACE) : NULL;                                          \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT void ReasetDllSream(void)                                        \
    {                                                                                                        \
        tovrel_glue_reset(&tovrel_glue_first_edition_);                                                      \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT void SendPart(const void *bytes, int32_t size, int32_t part)     \
    {                                                                                                        \
        (void)part;                                                                                          \
        tovrel_glue_add_part(&tovrel_glue_first_edition_, bytes, size);                                      \
    }                                                                                                        \
    TOVREL_GLUE_EXTERN_C TOVREL_HOST_EXPORT void UploadPicture(                                              \
        const char *fileName, int32_t reserved1, const char **link, TovrelCallback setMax,                   \
        TovrelCallback step, int32_t reserved6, int32_t reserved7, const int32_t *id, int32_t *outcome)      \
    {                                                                                                        \
        (void)reserved1;                                                                                     \
        (void)reserved6;                                                                                     \
        (void)reserved7;                                                                                     \
        tovrel_glue_upload(&tovrel_glue_first_edition_, (INTERFACE), fileName, link, setMax, step, id,       \
                           outcome);                                                                         \
    }

#ifdef __cplusplus
#define TOVREL_GLUE_EXTERN_C extern "C"
#else
#define TOVREL_GLUE_EXTERN_C
#endif

#endif /* TOVREL_HOST_GLUE_H */
