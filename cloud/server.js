// The cloud save backend for a local stack: parse-server mounted at "/1" behind HTTPS on
// 127.0.0.1, its data in PostgreSQL. Started by scripts/cloud-server, which makes the database,
// the certificate and the keys; everything arrives in the environment:
//   CLOUD_DATABASE_URI, CLOUD_DATABASE_SOCKET (the folder of the database's socket), CLOUD_TLS_CERT, CLOUD_TLS_KEY, CLOUD_APP_ID, CLOUD_REST_KEY,
//   CLOUD_MASTER_KEY, CLOUD_LOGS_FOLDER, CLOUD_PORT (0: any free port).
// Prints "listening PORT" once the server answers requests. Logs stay at the error level:
// request logs would carry passwords and session tokens.

const fs = require('fs');
const https = require('https');
const express = require('express');
const { ParseServer } = require('parse-server');
const items = require('./items');

function required(name) {
  const value = process.env[name];
  if (!value) {
    console.error(`cloud server: ${name} is not set`);
    process.exit(2);
  }
  return value;
}

async function main() {
  const app = express();
  const server = https.createServer(
    { cert: fs.readFileSync(required('CLOUD_TLS_CERT')), key: fs.readFileSync(required('CLOUD_TLS_KEY')) },
    app,
  );
  // Listen first: the server's own address must be known before parse-server is made.
  await new Promise(resolve => server.listen(Number(process.env.CLOUD_PORT || 0), '127.0.0.1', resolve));
  const port = server.address().port;

  const parse = new ParseServer({
    databaseURI: required('CLOUD_DATABASE_URI'),
    // The database listens on no port: the host is the folder of its socket. parse-server logs
    // the key as unknown at start, yet hands it to the PostgreSQL client as it is.
    databaseOptions: { host: required('CLOUD_DATABASE_SOCKET') },
    appId: required('CLOUD_APP_ID'),
    restAPIKey: required('CLOUD_REST_KEY'),
    masterKey: required('CLOUD_MASTER_KEY'),
    masterKeyIps: ['127.0.0.1', '::1'],
    serverURL: `https://127.0.0.1:${port}/1`,
    mountPath: '/1',
    cloud: items.installTriggers,
    schema: { definitions: [items.schema], lockSchemas: true, strict: false },
    allowClientClassCreation: false,
    enforcePrivateUsers: true,
    logsFolder: required('CLOUD_LOGS_FOLDER'),
    logLevel: 'error',
  });
  await parse.start();
  app.use('/1', parse.app);
  console.log(`listening ${port}`);
}

process.on('SIGTERM', () => process.exit(0));
process.on('SIGINT', () => process.exit(0));
main().catch(error => {
  console.error(`cloud server: ${error && error.message ? error.message : error}`);
  process.exit(1);
});
