// Stand-ins for image hosts, for the custom uploader's tests. Listens on 127.0.0.1 on two
// free ports and prints "PORT <n> <m>" once ready: the second one is another origin for
// redirects. GET /_last tells what the last upload delivered, as the server's own parsers
// read it; GET /_sink what the last request to /sink carried; GET /_count how many
// requests arrived.
'use strict';

const crypto = require('crypto');
const express = require('express');
const busboy = require('busboy');

const app = express();
let last = null;
let sink = null;
let count = 0;

const KEY = 'k3y-Secret-0123';

function sha256(buffer) {
  return crypto.createHash('sha256').update(buffer).digest('hex');
}

// Reads a multipart body with busboy; calls done(fields, file) with the first file part.
function readMultipart(req, done) {
  const fields = {};
  let file = null;
  const bb = busboy({ headers: req.headers });
  bb.on('field', (name, value) => { fields[name] = value; });
  bb.on('file', (name, stream, info) => {
    const chunks = [];
    stream.on('data', (c) => chunks.push(c));
    stream.on('end', () => {
      const data = Buffer.concat(chunks);
      if (!file) {
        file = { field: name, filename: info.filename, mimeType: info.mimeType, size: data.length, sha256: sha256(data) };
      }
    });
  });
  bb.on('close', () => done(fields, file));
  bb.on('error', (e) => done(fields, { error: String(e) }));
  req.pipe(bb);
}

function readRaw(req, done) {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => done(Buffer.concat(chunks)));
}

function record(req, extra) {
  last = Object.assign({ method: req.method, url: req.originalUrl, path: req.path, query: req.query, headers: req.headers }, extra);
}

app.use((req, res, next) => {
  if (!req.path.startsWith('/_')) count += 1;
  next();
});

// catbox-style: multipart, the link as plain text.
app.post('/catbox/user/api.php', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    if (fields.reqtype !== 'fileupload' || !file) return res.status(400).type('text').send('No file given.');
    res.type('text').send(`https://files.catbox.test/${file.sha256.slice(0, 8)}.${file.filename.split('.').pop()}\n`);
  });
});

// imgbb-style: key as a query parameter, JSON with thumbnail and deletion addresses.
app.post('/imgbb/1/upload', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    if (req.query.key !== KEY) {
      return res.status(400).json({ status_code: 400, error: { message: 'Invalid API v1 key.', code: 100 } });
    }
    const id = file.sha256.slice(0, 8);
    res.json({
      data: {
        id,
        url: `https://i.ibb.test/${id}/${file.filename}`,
        thumb: { url: `https://i.ibb.test/${id}/t.jpg` },
        delete_url: `https://ibb.test/${id}/delete-token`,
        expiration: fields.expiration || '0',
      },
      success: true,
      status: 200,
    });
  });
});

// Chevereto-style: the key in a header; a wrong key is echoed back in the error.
app.post('/chevereto/api/1/upload', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    if (req.get('X-API-Key') !== KEY) {
      return res.status(401).json({ status_code: 401, error: { message: `Invalid API key ${req.get('X-API-Key')}` } });
    }
    const id = file.sha256.slice(0, 8);
    res.json({ status_code: 200, image: { url: `https://chev.test/images/${id}.png`, thumb: { url: `https://chev.test/images/${id}.th.png` } } });
  });
});

// pixeldrain-style: raw PUT to an address holding the file name, Basic authentication.
app.put('/pixeldrain/api/file/:name', (req, res) => {
  readRaw(req, (data) => {
    record(req, { name: req.params.name, body: { size: data.length, sha256: sha256(data) } });
    const expected = 'Basic ' + Buffer.from(':' + KEY).toString('base64');
    if (req.get('Authorization') !== expected) return res.status(401).json({ success: false, value: 'unauthorized', message: 'The key is wrong' });
    res.status(201).json({ id: sha256(data).slice(0, 8) });
  });
});

// A two-line text reply, read with RegexList by older files.
app.post('/twoline/upload', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    const id = file.sha256.slice(0, 8);
    res.type('text').send(`id=${id}\nhttps://two.test/${id}.png\n`);
  });
});

// The link in the Location header of a redirect (older files' LocationHeader reply).
app.post('/location/upload', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    res.redirect(303, `https://loc.test/${file.sha256.slice(0, 8)}`);
  });
});

// Reply shapes that descriptions read in different ways; any path below each, so that
// addresses with blanks and brackets can be checked as the server received them.
app.post('/shape/json/:rest(.*)', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    const id = file.sha256.slice(0, 8);
    res.json({ data: { url: `https://shape.test/j/${id}.png`, thumb: `https://shape.test/j/${id}.th.png`, size: 1e300 } });
  });
});
app.post('/shape/xml/:rest(.*)', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    const id = file.sha256.slice(0, 8);
    res.type('application/xml').send(`<?xml version="1.0"?><upload><links><original>https://shape.test/x/${id}.png</original><thumb size="90">https://shape.test/x/${id}.th.png</thumb></links></upload>`);
  });
});
app.post('/shape/header/:rest(.*)', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    res.set('X-Image-Link', `https://shape.test/h/${file.sha256.slice(0, 8)}.png`).type('text').send('stored');
  });
});
// The reply only points at the result: its address is the link.
app.post('/shape/moved/:rest(.*)', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    res.redirect(303, `/shape/result/${file.sha256.slice(0, 8)}`);
  });
});
app.get('/shape/result/:id', (req, res) => res.type('text').send(`result ${req.params.id}`));
// Links that must not become links.
app.post('/shape/notweb', (req, res) => readRaw(req, () => res.json({ url: 'javascript:alert(1)', ftp: 'ftp://shape.test/a.png', ok: 'https://shape.test/ok.png' })));

// Redirects to wherever ?to= says, with the status of the path; the body is read first.
app.all('/redirect/:status', (req, res) => readRaw(req, () => res.redirect(Number(req.params.status), req.query.to)));
// The end of a redirect: records everything it was sent.
app.all('/sink', (req, res) => {
  const done = (fields, file, raw) => {
    sink = { method: req.method, port: req.socket.localPort, headers: req.headers, fields, file, bodySize: raw ? raw.length : 0 };
    res.json({ url: 'https://sink.test/result.png' });
  };
  if ((req.get('content-type') || '').startsWith('multipart/')) readMultipart(req, (fields, file) => done(fields, file, null));
  else readRaw(req, (raw) => done({}, null, raw));
});
app.get('/_sink', (req, res) => res.json(sink));
app.get('/_reset', (req, res) => { last = null; sink = null; busyOnce.clear(); res.json({}); });
app.get('/_count', (req, res) => res.json({ count }));

// Answers a byte at a time, one every 100 ms, for 30 s: never stalls, takes long.
app.post('/slow/trickle', (req, res) => readRaw(req, () => {
  res.type('text');
  let n = 0;
  const timer = setInterval(() => {
    if (++n >= 300) { clearInterval(timer); res.end('https://slow.test/done.png'); return; }
    res.write(' ');
  }, 100);
  res.on('close', () => clearInterval(timer));
}));

// Failures. Bodies are read first so the client is never cut off mid-upload.
app.post('/fail/413', (req, res) => readRaw(req, () => res.status(413).end()));
app.post('/fail/429', (req, res) => readRaw(req, () => res.status(429).set('Retry-After', '60').end()));
app.post('/fail/502', (req, res) => readRaw(req, () => res.status(502).type('html').send(
  '<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>')));
app.post('/fail/html200', (req, res) => readRaw(req, () => res.status(200).type('html').send(
  '<!DOCTYPE html><html><body>Maintenance</body></html>')));
app.post('/fail/refused200', (req, res) => readRaw(req, () => res.json({ success: false, error: { message: 'Upload limit reached' } })));
app.post('/fail/nolink', (req, res) => readRaw(req, () => res.json({ data: {} })));
app.post('/fail/stall', (req, res) => readRaw(req, () => { /* never answers */ }));
app.all('/fail/loop', (req, res) => readRaw(req, () => res.redirect(302, '/fail/loop')));

// Busy the first time a name is sent (503 with Retry-After: ?after=), then an imgbb-style answer.
const busyOnce = new Set();
app.post('/busy/once', (req, res) => {
  readMultipart(req, (fields, file) => {
    record(req, { fields, file });
    if (!busyOnce.has(file.filename)) {
      busyOnce.add(file.filename);
      return res.status(503).set('Retry-After', req.query.after).type('text').send('busy, come back later');
    }
    res.json({ data: { url: `https://busy.test/${file.filename}` } });
  });
});

// Holds every upload until ?n= of them are here at once, then answers each with its own
// file name; 504 for those still waiting after 10 s. Shows that transfers really overlap.
let waiting = [];
app.post('/together', (req, res) => {
  readMultipart(req, (fields, file) => {
    const n = Number(req.query.n);
    const entry = { res, file };
    entry.timer = setTimeout(() => {
      waiting = waiting.filter((e) => e !== entry);
      res.status(504).type('text').send(`alone: ${file.filename}`);
    }, 10000);
    waiting.push(entry);
    if (waiting.length >= n) {
      const now = waiting;
      waiting = [];
      for (const e of now) {
        clearTimeout(e.timer);
        e.res.json({ url: `https://together.test/${e.file.filename}/${e.file.sha256.slice(0, 8)}`, at: now.length });
      }
    }
  });
});

app.get('/_last', (req, res) => res.json(last));

const server = app.listen(0, '127.0.0.1', () => {
  const other = app.listen(0, '127.0.0.1', () => {
    process.stdout.write(`PORT ${server.address().port} ${other.address().port}\n`);
  });
});
process.on('SIGTERM', () => process.exit(0));
