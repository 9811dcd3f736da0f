/*
 * tovrel_host.h - the interface between Kestrin Tovrel and a host plug-in.
 *
 * A host plug-in is a shared library ("*.so" on Linux, "*.dll" on Windows) in one of the
 * program's plug-in folders: the program's own ("<libdir>/kestrin-tovrel/Hosts" when
 * installed), then the user's ("~/.local/share/kestrin-tovrel/Hosts"); a portable program
 * keeps "Hosts" beside its executable. Never the folder the program was started from. It
 * sends pictures to an image-hosting service and hands back their links. This header is all
 * a plug-in needs; it is plain C so that any language with a C ABI can implement it.
 * tovrel_host_glue.h writes the exports every plug-in repeats; "Writing a host plug-in"
 * (README.md beside this header) walks through a whole one.
 *
 * Export every function below with C linkage and default visibility
 * (TOVREL_HOST_EXPORT does both). Text is zero-terminated UTF-8.
 *
 * Life of a plug-in
 *   0. Attach. Right after the program loads a library to use it (steps 2 to 5, not the
 *      scan), it calls TovrelHostAttach, when exported, with what the plug-in may know: its
 *      folders and a quitting signal (below). Nothing else is called before it.
 *   1. Scan. When the settings are loaded the program loads every library in "Hosts",
 *      calls TovrelDllVersion and, only when it returns TOVREL_HOST_ABI_VERSION,
 *      TovrelDllName and TovrelHostQuery (to know whether it uploads; none of the
 *      interface's functions is called); it copies the name at once and unloads the
 *      library again. The answer is remembered with the file's size and times: a file
 *      unchanged since an earlier start is not loaded for the scan again, so the name
 *      must depend on the file alone.
 *   2. Choice. The library of the host the user chose is loaded and stays loaded while
 *      it is chosen and while an upload that started with it runs. TovrelDllForm is
 *      called once per load.
 *   3. Upload. For each picture, on the upload thread (never the user-interface
 *      thread), in this order: ReasetDllSream once, SendPart once per part in part
 *      order, then UploadPicture once. Calls for one picture never interleave with
 *      calls for another.
 *   4. HostForm is called on the user-interface thread when the user asks for the
 *      host's settings; it may run while an upload is in progress on the upload thread.
 *   5. Command. tovrel-cli runs a plug-in's own command ("tovrel-cli custom-uploader list")
 *      through the second edition's run_command, on its main thread.
 */
#ifndef TOVREL_HOST_H
#define TOVREL_HOST_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define TOVREL_HOST_EXPORT __declspec(dllexport)
#else
#define TOVREL_HOST_EXPORT __attribute__((visibility("default")))
#endif

/* The only interface version there is. A library reporting any other is not listed. */
#define TOVREL_HOST_ABI_VERSION 1

/* Size of every part handed to SendPart but the last. */
#define TOVREL_HOST_PART_SIZE 25600

/*
 * A progress callback: the program's function and the context it must be given back.
 * `id` identifies the picture's row: pass the value read from UploadPicture's `id`.
 * An id that names no row is ignored, so a stale id is harmless.
 */
typedef void (*TovrelProgressProc)(void *context, int32_t id, int32_t value);
typedef struct TovrelCallback {
    TovrelProgressProc code;
    void *context;
} TovrelCallback;

/* Returns TOVREL_HOST_ABI_VERSION. Called first, at scan time. */
TOVREL_HOST_EXPORT int32_t TovrelDllVersion(void);

/*
 * The display name shown in the host list ("My host"). Called at scan time after the
 * version; the program copies the text before it calls anything else, so a static
 * string is fine. Two plug-ins may share a name; the first one wins a stored choice.
 */
TOVREL_HOST_EXPORT const char *TovrelDllName(void);

/*
 * Non-empty when the plug-in has a settings window (HostForm); empty or NULL when not.
 * Called on the user-interface thread each time the library is loaded as the chosen host.
 */
TOVREL_HOST_EXPORT const char *TovrelDllForm(void);

/*
 * Shows the plug-in's settings window, on the user-interface thread, when the user
 * presses "Host settings...". It may be modal. Keep settings in a folder of your own inside
 * the config_dir the program hands over (TovrelHostAttach), never beside the library, which
 * is read-only when installed; secrets (API keys, tokens) belong in the desktop keyring.
 */
TOVREL_HOST_EXPORT void HostForm(void);

/* Upload thread: a new picture starts; forget every byte received before. */
TOVREL_HOST_EXPORT void ReasetDllSream(void);

/*
 * Upload thread: the next part of the picture's bytes. `bytes` is valid during this
 * call only: copy what you need. `size` is 1..TOVREL_HOST_PART_SIZE; `part` counts
 * from 0 and every part but the last holds exactly TOVREL_HOST_PART_SIZE bytes.
 * An empty picture sends no part at all.
 */
TOVREL_HOST_EXPORT void SendPart(const void *bytes, int32_t size, int32_t part);

/*
 * Upload thread: send the bytes received since ReasetDllSream and return when the
 * upload has ended (succeeded or failed). Arguments:
 *   fileName   the picture's full path; its extension is ".jpg" when the program
 *              re-encoded the picture. No file is written there: the bytes are those
 *              of SendPart. Valid during this call.
 *   reserved1  0.
 *   link       points to a pointer that is NULL on entry. On success set it to the
 *              link text. On failure you may set it to a short reason
 *              ("HTTP 413: file too large"), which the program shows as the reason and
 *              never as a link. The text must stay valid until your next call; the
 *              program copies it as one line (line breaks are dropped).
 *   setMax     call setMax.code(setMax.context, *id, maximum) to set the progress
 *              bar's maximum (0 or more; negative values are ignored).
 *   step       call step.code(step.context, *id, n) to advance the bar by n.
 *              Both callbacks may be called any number of times, from this thread,
 *              during this call only.
 *   reserved6, reserved7  0.
 *   id         the row's id, for the callbacks.
 *   outcome    0 on entry; leave it 0 for success, set anything else for failure.
 */
TOVREL_HOST_EXPORT void UploadPicture(const char *fileName, int32_t reserved1, const char **link,
                                      TovrelCallback setMax, TovrelCallback step, int32_t reserved6,
                                      int32_t reserved7, const int32_t *id, int32_t *outcome);

/*
 * ---------------------------------------------------------------------------------------
 * Second edition (optional): one more export, TovrelHostQuery, through which a plug-in
 * offers cancelling, retrying, parallel transfers and extra addresses for the history.
 * A plug-in without it, or whose query returns NULL, is called as above, one picture at a
 * time, its failures final. A plug-in that offers it still exports the first edition's
 * functions (the scan reads TovrelDllVersion and TovrelDllName as before), but the
 * program sends pictures through `upload` alone and never calls ReasetDllSream, SendPart
 * or UploadPicture of such a plug-in.
 * ---------------------------------------------------------------------------------------
 */

/* The edition TovrelHostQuery is asked for. */
#define TOVREL_HOST_EDITION 2

/* TovrelHostInterface.flags: `upload` may run on several threads at once, each with its
   own request and result. Without it the program never overlaps two calls of `upload`. */
#define TOVREL_HOST_CONCURRENT 0x1u

/* What `upload` returns. */
#define TOVREL_UPLOAD_DONE 0    /* sent; result->link holds the link */
#define TOVREL_UPLOAD_FAILED 1  /* not sent; result->reason says why */
#define TOVREL_UPLOAD_STOPPED 2 /* the request's stop callback asked to end; nothing kept */

/* Returns non-zero when the upload must end now. Any thread; cheap; call it often (at
   least every second while waiting on the network). */
typedef int32_t (*TovrelStopProc)(void *context);

/*
 * One picture to send. Filled by the program; read-only for the plug-in and valid only
 * during the `upload` call that received it (copy what must outlive it).
 */
typedef struct TovrelUploadRequest {
    uint32_t size;         /* sizeof(TovrelUploadRequest) of the program that built it */
    const char *file_name; /* as UploadPicture's fileName: ".jpg" after re-encoding */
    const uint8_t *bytes;  /* the whole picture; NULL only when byte_count is 0 */
    uint64_t byte_count;
    int32_t id;             /* the row's id, for the progress callbacks */
    TovrelCallback set_max; /* as UploadPicture's setMax, called with `id` */
    TovrelCallback step;    /* as UploadPicture's step, called with `id` */
    TovrelStopProc stop;    /* never NULL */
    void *stop_context;     /* given back to `stop` */
} TovrelUploadRequest;

/*
 * What became of the picture. The program zeroes it and sets `size` before the call; the
 * plug-in fills it. Every text is zero-terminated UTF-8 or NULL, owned by the plug-in and
 * valid until the program passes the same result to `release`, which it does exactly once
 * after each `upload` call, on the same thread, after copying what it needs.
 */
typedef struct TovrelUploadResult {
    uint32_t size;               /* sizeof(TovrelUploadResult) of the program */
    const char *link;            /* DONE: the picture's address */
    const char *thumbnail;       /* optional: a small picture's address */
    const char *deletion;        /* optional: where the upload can be deleted */
    const char *reason;          /* FAILED: why, short, one line ("HTTP 503: busy") */
    int32_t transient;           /* FAILED: non-zero when trying again later may work */
    int32_t retry_after_seconds; /* transient: the host's own wait (0: none said) */
} TovrelUploadResult;

/*
 * Where a command's text goes: call write(context, text, length) with UTF-8 text, any number
 * of times, during run_command only. `text` need not be zero-terminated.
 */
typedef struct TovrelTextSink {
    void (*write)(void *context, const char *text, size_t length);
    void *context;
} TovrelTextSink;

typedef struct TovrelHostInterface {
    uint32_t size;  /* sizeof(TovrelHostInterface) of the plug-in; later editions grow at the end */
    uint32_t flags; /* TOVREL_HOST_CONCURRENT or 0 */
    /* Sends one picture; returns TOVREL_UPLOAD_DONE, _FAILED or _STOPPED. Called on an
       upload thread, never the user-interface thread; see TOVREL_HOST_CONCURRENT. */
    int32_t (*upload)(const TovrelUploadRequest *request, TovrelUploadResult *result);
    /* Frees what `upload` put into `result`. */
    void (*release)(TovrelUploadResult *result);

    /* Optional, read only when `size` reaches past them: a command of the plug-in's own for
       tovrel-cli. `command` is the word that selects it ("custom-uploader": lower-case
       letters, digits and '-'), `command_summary` one line for "tovrel-cli --help"; NULL
       for none. Both are read while the library is loaded; static strings are fine. */
    const char *command;
    const char *command_summary;
    /* Runs the command on tovrel-cli's main thread: argv[0] is the program's name
       ("tovrel-cli"), argv[1] the command word, then the words the user typed after it (the
       program's own options taken out); argv[argc] is NULL. Everything for standard output
       goes to `out`, every message to `err` (whole lines, the program's name first). Returns
       the exit status: 0 everything done, 1 something failed, 2 a wrong command line
       ("--help" included: print the usage to `out` and return 0). */
    int32_t (*run_command)(int32_t argc, const char *const *argv, const TovrelTextSink *out,
                           const TovrelTextSink *err);
} TovrelHostInterface;

/*
 * Returns the interface of `edition` (TOVREL_HOST_EDITION), or NULL when the plug-in does
 * not speak it. Called once per load on the thread that loads the plug-in; the interface
 * must stay valid while the library is loaded.
 */
TOVREL_HOST_EXPORT const TovrelHostInterface *TovrelHostQuery(uint32_t edition);

/*
 * ---------------------------------------------------------------------------------------
 * What the program tells a plug-in (optional): one more export, TovrelHostAttach, through
 * which the program hands over where the plug-in keeps its files and when the program is
 * quitting. A plug-in must not find these out by itself: the program alone knows whether it
 * is portable and which folders the user's environment gives it.
 * ---------------------------------------------------------------------------------------
 */
typedef struct TovrelProgramInfo {
    /* sizeof(TovrelProgramInfo) of the program; later versions grow at the end, so read a
       field only when `size` reaches past it. */
    uint32_t size;
    /* The folder for plug-ins' settings and secrets, ending in '/': keep yours in a
       subfolder named after the plug-in ("<config_dir>myhost/"), created when first needed,
       open to the user alone. */
    const char *config_dir;
    /* The folder for plug-ins' data (histories, caches), ending in '/'; the same rule. Equal
       to config_dir in a portable program. */
    const char *data_dir;
    /* Non-zero when the program keeps everything beside its executable (a portable copy). */
    int32_t portable;
    /* Returns non-zero once the program is quitting: end any transfer at once. Never NULL;
       any thread; cheap. A first-edition upload has no stop of its own: poll this one. */
    TovrelStopProc quitting;
    void *quitting_context; /* given back to `quitting` */
} TovrelProgramInfo;

/*
 * Called right after the library is loaded to be used, before any other call but
 * TovrelDllVersion; on the loading thread. `program` and every text it points to stay valid
 * while the library is loaded: keep the pointer.
 */
TOVREL_HOST_EXPORT void TovrelHostAttach(const TovrelProgramInfo *program);

/* Pointer types of the exports, for loaders. */
typedef int32_t (*TovrelDllVersionProc)(void);
typedef const char *(*TovrelDllNameProc)(void);
typedef const char *(*TovrelDllFormProc)(void);
typedef void (*HostFormProc)(void);
typedef void (*ReasetDllSreamProc)(void);
typedef void (*SendPartProc)(const void *bytes, int32_t size, int32_t part);
typedef void (*UploadPictureProc)(const char *fileName, int32_t reserved1, const char **link,
                                  TovrelCallback setMax, TovrelCallback step, int32_t reserved6,
                                  int32_t reserved7, const int32_t *id, int32_t *outcome);
typedef const TovrelHostInterface *(*TovrelHostQueryProc)(uint32_t edition);
typedef void (*TovrelHostAttachProc)(const TovrelProgramInfo *program);

#ifdef __cplusplus
}
#endif

#endif /* TOVREL_HOST_H */
