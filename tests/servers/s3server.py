#!/usr/bin/python3
"""An S3-compatible server for the tests: objects in a folder, every signed request checked.

The AWS Signature V4 of each request is recomputed with botocore's signer (Debian's
python3-botocore) from the request as received, so the client's signing is checked against
an implementation of its own. Supported: PUT, GET, HEAD and DELETE of objects (x-amz-acl
public-read lets anyone GET them), HEAD of the bucket, ListObjectsV2, path-style addresses
(/bucket/key) and virtual-hosted ones (Host: bucket.127.0.0.1 or bucket.localhost).
"""

import argparse
import datetime
import hashlib
import json
import os
import sys
import urllib.parse
import uuid
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.sax.saxutils import escape

from botocore.auth import S3SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

MAX_OBJECT = 64 * 1024 * 1024
MAX_SKEW = datetime.timedelta(minutes=15)
UNSIGNED = "UNSIGNED-PAYLOAD"
VIRTUAL_HOST_SUFFIXES = (".127.0.0.1", ".localhost")


class S3Error(Exception):
    def __init__(self, status, code, message):
        super().__init__(message)
        self.status = status
        self.code = code
        self.message = message


def parse_authorization(value):
    """The parts of 'AWS4-HMAC-SHA256 Credential=..., SignedHeaders=..., Signature=...'."""
    scheme, _, rest = value.partition(" ")
    if scheme != "AWS4-HMAC-SHA256":
        raise S3Error(400, "InvalidRequest", "only AWS4-HMAC-SHA256 is supported")
    parts = {}
    for item in rest.split(","):
        key, _, val = item.strip().partition("=")
        parts[key] = val
    if not {"Credential", "SignedHeaders", "Signature"} <= parts.keys():
        raise S3Error(400, "AuthorizationHeaderMalformed", "the authorization header is incomplete")
    scope = parts["Credential"].split("/")
    if len(scope) != 5 or scope[3] != "s3" or scope[4] != "aws4_request":
        raise S3Error(400, "AuthorizationHeaderMalformed", "the credential scope is malformed")
    return scope, parts["SignedHeaders"].split(";"), parts["Signature"]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "TovrelTestS3/1"

    # ---- dispatch -------------------------------------------------------------------------

    def do_PUT(self):
        self.handle_request()

    def do_GET(self):
        self.handle_request()

    def do_HEAD(self):
        self.handle_request()

    def do_DELETE(self):
        self.handle_request()

    def handle_request(self):
        try:
            body = self.read_body()
            bucket, key, query = self.address()
            signed = self.check_signature(body)
            self.serve(bucket, key, query, body, signed)
        except S3Error as e:
            self.send_error_xml(e)

    def serve(self, bucket, key, query, body, signed):
        config = self.server.config
        if bucket != config.bucket:
            raise S3Error(404, "NoSuchBucket", "the bucket does not exist")
        if self.command == "PUT" and key:
            self.require(signed)
            self.put_object(bucket, key, body)
        elif self.command in ("GET", "HEAD") and key:
            self.get_object(bucket, key, signed)
        elif self.command == "DELETE" and key:
            self.require(signed)
            self.delete_object(bucket, key)
        elif self.command == "GET" and query.get("list-type") == ["2"]:
            self.require(signed)
            self.list_objects(bucket, query.get("prefix", [""])[0])
        elif self.command == "HEAD":
            self.require(signed)
            self.send_reply(200)
        else:
            raise S3Error(501, "NotImplemented", "this request is not supported here")

    # ---- request parts --------------------------------------------------------------------

    def read_body(self):
        if self.headers.get("Transfer-Encoding"):
            raise S3Error(411, "MissingContentLength", "send a Content-Length")
        length = self.headers.get("Content-Length", "0")
        if not length.isdigit():
            raise S3Error(400, "InvalidArgument", "bad Content-Length")
        if int(length) > MAX_OBJECT:
            raise S3Error(400, "EntityTooLarge", "the object is larger than this server takes")
        return self.rfile.read(int(length)) if int(length) else b""

    def address(self):
        """(bucket, key, query) from a path-style or virtual-hosted request."""
        split = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(split.query, keep_blank_values=True)
        path = urllib.parse.unquote(split.path)
        host = self.headers.get("Host", "").rsplit(":", 1)[0].lower()
        bucket = None
        for suffix in VIRTUAL_HOST_SUFFIXES:
            if host.endswith(suffix) and len(host) > len(suffix):
                bucket = host[: -len(suffix)]
        if bucket is None:
            bucket, _, key = path.lstrip("/").partition("/")
        else:
            key = path.lstrip("/")
        segments = key.split("/")
        if ".." in segments or "." in segments or "" in segments[:-1] or "\0" in key:
            raise S3Error(400, "InvalidArgument", "the key has an empty, '.' or '..' segment")
        return bucket, key, query

    def check_signature(self, body):
        """True for a correctly signed request, False for an anonymous one; S3Error otherwise."""
        config = self.server.config
        authorization = self.headers.get("Authorization")
        if authorization is None:
            return False
        scope, signed_headers, signature = parse_authorization(authorization)
        access_key, day, region = scope[0], scope[1], scope[2]
        if access_key != config.access_key:
            raise S3Error(403, "InvalidAccessKeyId", "the access key is not known here")
        if region != config.region:
            raise S3Error(400, "AuthorizationHeaderMalformed", f"the region is wrong; expecting '{config.region}'")
        stamp = self.headers.get("X-Amz-Date", "")
        try:
            when = datetime.datetime.strptime(stamp, "%Y%m%dT%H%M%SZ")
        except ValueError:
            raise S3Error(403, "AccessDenied", "X-Amz-Date is missing or malformed")
        if stamp[:8] != day:
            raise S3Error(403, "SignatureDoesNotMatch", "the credential's date is not the request's")
        if abs(datetime.datetime.utcnow() - when) > MAX_SKEW:
            raise S3Error(403, "RequestTimeTooSkewed", "the request's time is too far from the server's")
        if "host" not in signed_headers:
            raise S3Error(403, "AccessDenied", "the Host header must be signed")

        content_sha = self.headers.get("X-Amz-Content-SHA256")
        if content_sha is None:
            raise S3Error(400, "InvalidRequest", "X-Amz-Content-SHA256 is missing")
        if content_sha != UNSIGNED and content_sha != hashlib.sha256(body).hexdigest():
            raise S3Error(400, "XAmzContentSHA256Mismatch", "the body does not match X-Amz-Content-SHA256")

        headers = {}
        for name in signed_headers:
            values = self.headers.get_all(name)
            if values is None:
                raise S3Error(403, "SignatureDoesNotMatch", f"the signed header {name} is missing")
            headers[name] = ",".join(values)
        request = AWSRequest(method=self.command, url="http://" + headers["host"] + self.path, headers=headers,
                             data=body)
        request.context["timestamp"] = stamp
        signer = S3SigV4Auth(Credentials(config.access_key, config.secret_key), "s3", config.region)
        canonical = signer.canonical_request(request)
        expected = signer.signature(signer.string_to_sign(request, canonical), request)
        if expected != signature:
            raise S3Error(403, "SignatureDoesNotMatch",
                          "the request signature we calculated does not match the signature you provided")
        return True

    def require(self, signed):
        if not signed:
            raise S3Error(403, "AccessDenied", "Access Denied")

    # ---- objects --------------------------------------------------------------------------

    def object_path(self, bucket, key):
        return os.path.join(self.server.config.root, bucket, key)

    def meta_path(self, bucket, key):
        return os.path.join(self.server.config.meta, bucket, key + ".json")

    def put_object(self, bucket, key, body):
        acl = self.headers.get("x-amz-acl", "private")
        if acl not in ("private", "public-read"):
            raise S3Error(400, "InvalidArgument", "this server knows the ACLs private and public-read")
        path = self.object_path(bucket, key)
        if os.path.isdir(path):
            raise S3Error(409, "InvalidArgument", "a folder has that name")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        etag = '"' + hashlib.md5(body).hexdigest() + '"'
        meta = {"acl": acl, "etag": etag,
                "type": self.headers.get("Content-Type", "binary/octet-stream")}
        # Written aside and renamed, so a reader never sees half an object.
        with open(path + ".part", "wb") as f:
            f.write(body)
        os.replace(path + ".part", path)
        os.makedirs(os.path.dirname(self.meta_path(bucket, key)), exist_ok=True)
        with open(self.meta_path(bucket, key), "w") as f:
            json.dump(meta, f)
        self.send_reply(200, headers={"ETag": etag})

    def load(self, bucket, key):
        path = self.object_path(bucket, key)
        if not os.path.isfile(path):
            raise S3Error(404, "NoSuchKey", "The specified key does not exist.")
        try:
            with open(self.meta_path(bucket, key)) as f:
                meta = json.load(f)
        except (OSError, ValueError):
            meta = {"acl": "private", "etag": '""', "type": "binary/octet-stream"}
        return path, meta

    def get_object(self, bucket, key, signed):
        path, meta = self.load(bucket, key)
        if not signed and meta["acl"] != "public-read":
            raise S3Error(403, "AccessDenied", "Access Denied")
        with open(path, "rb") as f:
            data = f.read()
        self.send_reply(200, data, meta["type"], {"ETag": meta["etag"]})

    def delete_object(self, bucket, key):
        for path in (self.object_path(bucket, key), self.meta_path(bucket, key)):
            if os.path.isfile(path):
                os.remove(path)
        self.send_reply(204)

    def list_objects(self, bucket, prefix):
        base = os.path.join(self.server.config.root, bucket)
        keys = []
        for folder, _, files in os.walk(base):
            for name in files:
                key = os.path.relpath(os.path.join(folder, name), base)
                if key.startswith(prefix) and not name.endswith(".part"):
                    keys.append((key, os.path.getsize(os.path.join(folder, name))))
        keys.sort()
        items = "".join(f"<Contents><Key>{escape(k)}</Key><Size>{s}</Size></Contents>" for k, s in keys)
        xml = ('<?xml version="1.0" encoding="UTF-8"?>'
               '<ListBucketResult xmlns="http://s3.amazonaws.com/doc/2006-03-01/">'
               f"<Name>{escape(bucket)}</Name><Prefix>{escape(prefix)}</Prefix>"
               f"<KeyCount>{len(keys)}</KeyCount><MaxKeys>1000</MaxKeys><IsTruncated>false</IsTruncated>"
               f"{items}</ListBucketResult>")
        self.send_reply(200, xml.encode(), "application/xml")

    # ---- replies --------------------------------------------------------------------------

    def send_reply(self, status, body=b"", content_type=None, headers=None):
        self.send_response(status)
        self.send_header("x-amz-request-id", uuid.uuid4().hex[:16].upper())
        if content_type:
            self.send_header("Content-Type", content_type)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def send_error_xml(self, error):
        # The body of a refused request may not have been read: no reuse of this connection.
        self.close_connection = True
        xml = ('<?xml version="1.0" encoding="UTF-8"?>'
               f"<Error><Code>{error.code}</Code><Message>{escape(error.message)}</Message>"
               f"<Resource>{escape(self.path)}</Resource><RequestId>{uuid.uuid4().hex[:16].upper()}</RequestId>"
               "</Error>")
        self.send_reply(error.status, xml.encode(), "application/xml")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--root", required=True, help="objects are stored as ROOT/bucket/key")
    parser.add_argument("--meta", required=True, help="ACL, type and ETag of each object")
    parser.add_argument("--bucket", required=True)
    parser.add_argument("--region", required=True)
    parser.add_argument("--access-key", required=True)
    parser.add_argument("--secret-key-file", required=True, help="a file holding the secret key")
    config = parser.parse_args()
    with open(config.secret_key_file) as f:
        config.secret_key = f.read().strip()
    os.makedirs(os.path.join(config.root, config.bucket), exist_ok=True)
    server = ThreadingHTTPServer(("127.0.0.1", config.port), Handler)
    server.daemon_threads = True
    server.config = config
    print(f"listening on 127.0.0.1:{config.port}", file=sys.stderr, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
