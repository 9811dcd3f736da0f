// A stand-in for a Nextcloud server: WebDAV PUT, MKCOL, HEAD, MOVE and DELETE under
// /remote.php/dav/files/me/ and the sharing API's public link shares, enough for the
// own-server plug-in's share step. Files live in memory. Prints "PORT <n>" once listening.
'use strict';
const http = require('http');

const user = 'me';
const password = 'nc-secret';
const davRoot = '/remote.php/dav/files/me/';
const files = new Map(); // path below the user's root -> bytes
const folders = new Set(['']);
const shares = new Map(); // token -> path

function authorized(req) {
  const expected = 'Basic ' + Buffer.from(user + ':' + password).toString('base64');
  return req.headers.authorization === expected;
}

const server = http.createServer((req, res) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const body = Buffer.concat(chunks);
    const url = new URL(req.url, 'http://127.0.0.1');
    const path = decodeURIComponent(url.pathname);
    if (path.startsWith('/s/')) {
      const [token, what] = path.substring(3).split('/');
      res.statusCode = shares.has(token) && (what === 'preview' || what === 'download') ? 200 : 404;
      return res.end();
    }
    if (!authorized(req)) {
      res.statusCode = 401;
      res.setHeader('WWW-Authenticate', 'Basic realm="fake"');
      return res.end();
    }
    if (path.startsWith(davRoot)) {
      const rel = path.substring(davRoot.length).replace(/\/$/, '');
      const parent = rel.includes('/') ? rel.substring(0, rel.lastIndexOf('/')) : '';
      if (req.method === 'MKCOL') {
        if (folders.has(rel)) res.statusCode = 405;
        else if (!folders.has(parent)) res.statusCode = 409;
        else { folders.add(rel); res.statusCode = 201; }
      } else if (req.method === 'PUT') {
        if (!folders.has(parent)) res.statusCode = 409;
        else { res.statusCode = files.has(rel) ? 204 : 201; files.set(rel, body); }
      } else if (req.method === 'MOVE') {
        const target = decodeURIComponent(new URL(req.headers.destination || '', 'http://127.0.0.1').pathname);
        const to = target.startsWith(davRoot) ? target.substring(davRoot.length) : null;
        if (to === null || !files.has(rel)) res.statusCode = 409;
        else if (files.has(to) && req.headers.overwrite === 'F') res.statusCode = 412;
        else { res.statusCode = files.has(to) ? 204 : 201; files.set(to, files.get(rel)); files.delete(rel); }
      } else if (req.method === 'DELETE') {
        res.statusCode = files.delete(rel) ? 204 : 404;
      } else if (req.method === 'HEAD' || req.method === 'GET') {
        res.statusCode = files.has(rel) || folders.has(rel) ? 200 : 404;
      } else {
        res.statusCode = 405;
      }
      return res.end();
    }
    if (path === '/ocs/v2.php/apps/files_sharing/api/v1/shares' && req.method === 'POST') {
      const form = new URLSearchParams(body.toString());
      const sharePath = (form.get('path') || '').replace(/^\//, '');
      if (req.headers['ocs-apirequest'] !== 'true') { res.statusCode = 400; return res.end(); }
      if (form.get('shareType') !== '3' || !files.has(sharePath)) {
        res.statusCode = 404;
        res.setHeader('Content-Type', 'application/json');
        return res.end(JSON.stringify({ocs: {meta: {status: 'failure', statuscode: 404,
                                                     message: 'Wrong path, file/folder does not exist'}}}));
      }
      // A file named "hostile..." gets a share address no one should be sent to.
      if (sharePath.includes('hostile')) {
        res.setHeader('Content-Type', 'application/json');
        return res.end(JSON.stringify({ocs: {meta: {status: 'ok', statuscode: 200},
                                             data: {id: 99, url: 'http://127.0.0.1/s/\u001b]0;owned\u0007x'}}}));
      }
      const token = 'tok' + (shares.size + 1);
      shares.set(token, sharePath);
      res.setHeader('Content-Type', 'application/json');
      return res.end(JSON.stringify({ocs: {meta: {status: 'ok', statuscode: 200},
                                           data: {id: shares.size, share_type: 3, path: '/' + sharePath,
                                                  url: 'http://127.0.0.1:' + server.address().port + '/s/' + token}}}));
    }
    res.statusCode = 404;
    res.end();
  });
});
server.listen(0, '127.0.0.1', () => console.log('PORT ' + server.address().port));
