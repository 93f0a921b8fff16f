// Offers the host's commands to the page as window.ankerpadHost.invoke(command, args).
// Injected before any script of the page runs (and outside the page's content security
// policy). invoke() answers a Promise that resolves with the command's JSON result or rejects
// with the plain error text; calls made before the channel is connected wait in a queue.
(function () {
  'use strict';
  if (window.ankerpadHost) return;

  const pending = new Map();
  // Notices from the host by name: each a list of listeners.
  const listeners = new Map();
  // Notices that came before the page listened for their name (the shortcut pressed while the
  // page starts): given to the first listener of that name.
  const unheard = [];
  const queued = [];
  let host = null;
  let nextId = 1;

  function settle(id, ok, payloadJson) {
    const call = pending.get(id);
    if (!call) return;
    pending.delete(id);
    let payload;
    try {
      payload = JSON.parse(payloadJson);
    } catch (error) {
      call.reject('Unlesbare Antwort des Hosts: ' + String(error));
      return;
    }
    if (ok) call.resolve(payload);
    else call.reject(String(payload));
  }

  function hear(name, payloadJson) {
    let payload;
    try {
      payload = JSON.parse(payloadJson);
    } catch (error) {
      console.error('ankerpadHost: unlesbare Nachricht des Hosts', error);
      return;
    }
    const key = String(name);
    if (!listeners.has(key)) {
      unheard.push({ name: key, payload: payload });
      return;
    }
    for (const listener of listeners.get(key)) {
      try {
        listener(payload);
      } catch (error) {
        console.error('ankerpadHost: Fehler bei der Nachricht ' + name, error);
      }
    }
  }

  // listen(name, fn): fn(payload) for every notice of that name from the host.
  function listen(name, listener) {
    const key = String(name);
    if (!listeners.has(key)) listeners.set(key, []);
    listeners.get(key).push(listener);
    for (let i = 0; i < unheard.length; ) {
      if (unheard[i].name !== key) {
        i++;
        continue;
      }
      const waiting = unheard.splice(i, 1)[0];
      try {
        listener(waiting.payload);
      } catch (error) {
        console.error('ankerpadHost: Fehler bei der Nachricht ' + key, error);
      }
    }
  }

  function send(id, command, argsJson) {
    host.invoke(id, command, argsJson);
  }

  function connect() {
    const transport = window.qt && window.qt.webChannelTransport;
    if (!transport) {
      console.error('ankerpadHost: kein Kanal zum Host');
      return;
    }
    new QWebChannel(transport, function (channel) {
      host = channel.objects.ankerpadHost;
      host.reply.connect(settle);
      if (host.notice) host.notice.connect(hear);
      // After connecting: the host holds back what it told before this and sends it now.
      if (host.listen) host.listen();
      for (const call of queued.splice(0)) send(call.id, call.command, call.argsJson);
    });
    // The client has just taken the transport's one message handler. A second client made on
    // the same transport would take it over, and no reply would reach this bridge again.
    try {
      Object.defineProperty(transport, 'onmessage', { value: transport.onmessage, writable: false, configurable: false });
    } catch (error) {
      console.error('ankerpadHost: Kanal nicht geschützt', error);
    }
  }

  function invoke(command, args) {
    return new Promise(function (resolve, reject) {
      let argsJson;
      try {
        argsJson = JSON.stringify(args === undefined ? {} : args);
      } catch (error) {
        reject(String(error && error.message ? error.message : error));
        return;
      }
      // Values JSON cannot carry (a function, a symbol) reach the host as null, which it
      // refuses as arguments with a text naming the command.
      if (argsJson === undefined) argsJson = 'null';
      const id = nextId++;
      pending.set(id, { resolve: resolve, reject: reject });
      if (host) send(id, String(command), argsJson);
      else queued.push({ id: id, command: String(command), argsJson: argsJson });
    });
  }

  Object.defineProperty(window, 'ankerpadHost', {
    value: Object.freeze({ invoke: invoke, listen: listen }),
    enumerable: true,
    writable: false,
    configurable: false,
  });
  connect();
})();
