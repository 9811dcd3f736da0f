/*
 * A whole host plug-in in plain C: it "uploads" each picture by copying it into a folder of
 * its own in the data folder the program hands over, and answers with a file:// link. Put a
 * real service's request where the copy is and it is a real host. Build it against the
 * installed SDK:
 *
 *     cc -std=c99 -shared -fPIC -o sample.so sample.c $(pkg-config --cflags kestrin-tovrel-host)
 */
#define _POSIX_C_SOURCE 200809L

#include <tovrel_host_glue.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

/* Bytes written between two looks at the stop signal and two steps of the progress bar. */
#define CHUNK 65536

/* Texts handed to the program are the plug-in's until it calls release. */
static char *joined(const char *a, const char *b, const char *c)
{
    const size_t length = strlen(a) + strlen(b) + strlen(c);
    char *text = malloc(length + 1);
    if (text)
        snprintf(text, length + 1, "%s%s%s", a, b, c);
    return text;
}

static int32_t fail(TovrelUploadResult *result, const char *why, const char *detail)
{
    result->reason = joined(why, detail ? ": " : "", detail ? detail : "");
    return TOVREL_UPLOAD_FAILED;
}

static int32_t upload(const TovrelUploadRequest *request, TovrelUploadResult *result)
{
    const TovrelProgramInfo *program = tovrel_host_program();
    const char *name;
    char *folder, *path;
    FILE *file;
    uint64_t done = 0;
    int32_t status = TOVREL_UPLOAD_DONE;

    if (!program || !program->data_dir)
        return fail(result, "the program told this plug-in no folder", NULL);
    name = strrchr(request->file_name, '/');
    name = name ? name + 1 : request->file_name;
    if (!*name || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return fail(result, "the picture has no file name", NULL);

    folder = joined(program->data_dir, "sample", "");
    path = folder ? joined(folder, "/", name) : NULL;
    if (!path) {
        free(folder);
        return fail(result, "not enough memory", NULL);
    }
    if (mkdir(folder, 0700) != 0 && errno != EEXIST)
        status = fail(result, "cannot create the folder", strerror(errno));
    else if (!(file = fopen(path, "wb")))
        status = fail(result, "cannot write the picture", strerror(errno));
    else {
        /* The bar counts bytes; a first-edition program shows the same. */
        request->set_max.code(request->set_max.context, request->id,
                              request->byte_count > INT32_MAX ? INT32_MAX : (int32_t)request->byte_count);
        while (status == TOVREL_UPLOAD_DONE && done < request->byte_count) {
            const size_t part =
                request->byte_count - done < CHUNK ? (size_t)(request->byte_count - done) : CHUNK;
            if (request->stop(request->stop_context))
                status = TOVREL_UPLOAD_STOPPED;
            else if (fwrite(request->bytes + done, 1, part, file) != part)
                status = fail(result, "cannot write the picture", strerror(errno));
            else {
                done += part;
                request->step.code(request->step.context, request->id, (int32_t)part);
            }
        }
        if (fclose(file) != 0 && status == TOVREL_UPLOAD_DONE)
            status = fail(result, "cannot write the picture", strerror(errno));
        if (status == TOVREL_UPLOAD_DONE)
            result->link = joined("file://", path, "");
        else
            remove(path); /* nothing half-sent is left */
    }
    free(folder);
    free(path);
    return status;
}

static void release(TovrelUploadResult *result)
{
    free((char *)result->link);
    free((char *)result->reason);
    result->link = result->reason = NULL;
}

/* Copies of its own on every call: several pictures may be sent at once. */
static const TovrelHostInterface sample_interface = {
    sizeof(TovrelHostInterface), TOVREL_HOST_CONCURRENT, upload, release, NULL, NULL, NULL};

TOVREL_HOST_DECLARE_PLUGIN("Sample folder", "", NULL, &sample_interface)
