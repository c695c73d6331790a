// The test driver's hands and eyes on the page: it finds forms and controls by the names of their
// tables, reads what the page shows, and acts as the page's events would.
mergeInto(LibraryManager.library, {
  $WD: {
    form: function(name) {
      var all = document.querySelectorAll('.wl-window[data-name]');
      for (var i = 0; i < all.length; ++i) if (all[i].dataset.name === name) return all[i];
      return null;
    },
    control: function(form, name) {
      var f = WD.form(form);
      if (!f) return null;
      var all = f.querySelectorAll('.wl-client [data-name]');
      for (var i = 0; i < all.length; ++i) if (all[i].dataset.name === name) return all[i];
      return null;
    },
    visible: function(node) {
      return !!node && !node.closest('[hidden]');
    },
    // The element that holds the control's caption: a button's inner text, a label itself.
    captionOf: function(node) {
      return node.tagName === 'BUTTON' ? node.querySelector('.wl-text') : node;
    },
    // The lines the control shows, without the blanks its breaks took.
    lines: function(node) {
      var text = WD.captionOf(node);
      if (!text) return '';
      var shown = text.cloneNode(true);
      shown.querySelectorAll('.wl-blank').forEach(function(b) { b.remove(); });
      return shown.textContent;
    },
    box: function() {
      var boxes = document.querySelectorAll('.wl-message-box');
      return boxes.length ? boxes[boxes.length - 1] : null;
    },
    // The forms shown, and the message box by its title.
    windowsUp: function() {
      var up = Array.prototype.filter.call(document.querySelectorAll('.wl-window[data-name]'),
          WD.visible).map(function(w) { return w.dataset.name; });
      var box = WD.box();
      if (box) up.push('message box "' + box.querySelector('.wl-caption').textContent + '"');
      return up.join(', ') || 'none';
    },
    // A box still up `patience` ms after its answer did not take it. The program cannot look
    // for itself: it is inside the box's loop, which checks for the answer only between turns.
    // The run fails at once, with what it waited for and the windows that were up.
    watchAnswer: function(box, answer, patience) {
      var title = box.querySelector('.wl-caption').textContent;
      setTimeout(function() {
        if (!box.isConnected) return;
        window.wlTestLog.push('waited ' + patience + ' ms for the message box "' + title +
            '" to close after its answer ' + answer + '; windows up: ' + WD.windowsUp());
        window.wlTestStatus = 1;
      }, patience);
    },
    // A modal window or message box up while the test awaits none is one nothing will answer:
    // the run fails once it has been up `patience` ms, with the windows that were up.
    awaited: 0,
    watchUnasked: function(waitedFor, patience) {
      var since = null;
      setInterval(function() {
        if (!(WD.modalForm() || WD.box()) || WD.awaited > 0) {
          since = null;
          return;
        }
        if (since === null) since = Date.now();
        if (Date.now() - since <= patience || window.wlTestStatus != null) return;
        window.wlTestLog.push('waited ' + patience + ' ms for ' + waitedFor + '; windows up: ' +
            WD.windowsUp());
        window.wlTestStatus = 1;
      }, 100);
    },
    modalForm: function() {
      var all = document.querySelectorAll('.wl-window');
      for (var i = 0; i < all.length; ++i)
        if (all[i].getAttribute('aria-modal') === 'true') return all[i];
      return null;
    },
    key: function(target, key, code, alt, ctrl) {
      var e = new KeyboardEvent('keydown', {key: key, code: code, altKey: !!alt, ctrlKey: !!ctrl,
                                            bubbles: true, cancelable: true});
      target.dispatchEvent(e);
      // What the browser does of Enter and Space on a button: it presses it.
      if (!e.defaultPrevented && target.tagName === 'BUTTON' && (key === 'Enter' || key === ' '))
        target.click();
    },
    edit: function(box, inputType, data, dataTransfer) {
      box.dispatchEvent(new InputEvent('beforeinput', {inputType: inputType, data: data,
          dataTransfer: dataTransfer, bubbles: true, cancelable: true}));
    },
    give: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var p = _malloc(size);
      stringToUTF8(text, p, size);
      return p;
    },
    ask: function(what, f, c, x) {
      var form = WD.form(f);
      var node = c ? WD.control(f, c) : form;
      switch (what) {
        case 'exists': return form ? '1' : '';
        case 'formVisible': return WD.visible(form) ? '1' : '';
        case 'visibleForms':
          return Array.prototype.filter.call(document.querySelectorAll('.wl-window[data-name]'),
              WD.visible).map(function(w) { return w.dataset.name; }).join('\n');
        case 'caption': return form.querySelector('.wl-caption').textContent;
        case 'clientSize':
          var client = form.querySelector('.wl-client');
          return client.offsetWidth + ' ' + client.offsetHeight;
        case 'position': return form.offsetLeft + ' ' + form.offsetTop;
        case 'modal':
          if (!WD.visible(form) || form.inert) return '';
          return Array.prototype.every.call(document.querySelectorAll('.wl-window'), function(w) {
            return w === form || !WD.visible(w) || w.inert;
          }) ? '1' : '';
        case 'modalForm':
          var modal = WD.modalForm();
          return modal && modal.dataset.name ? modal.dataset.name : '';
        case 'hasControl': return node ? '1' : '';
        case 'shownText':
          if (node.tagName === 'INPUT') return node.value;
          var text = WD.captionOf(node);
          return text ? text.textContent.replace(/\n/g, '') : '';
        case 'accessKey':
          var keys = node.tagName === 'BUTTON' && node.getAttribute('aria-keyshortcuts');
          return keys ? keys.slice(-1).toLowerCase() : '';
        case 'visible': return node.hasAttribute('hidden') ? '' : '1';
        case 'geometry':
          // Where the control is placed, whether shown or not.
          return [node.style.left, node.style.top, node.style.width, node.style.height]
              .map(function(v) { return parseInt(v, 10); }).join(' ');
        case 'container':
          var parent = node.parentElement;
          return parent.dataset.name || f;
        case 'border':
          var s = getComputedStyle(node);
          if (node.tagName === 'BUTTON') return 'other';
          if (s.borderTopStyle === 'none' || s.borderTopWidth === '0px') return 'none';
          return s.borderTopStyle === 'solid' && s.borderTopWidth === '1px' &&
              s.borderTopColor === 'rgb(0, 0, 0)' ? 'line' : 'other';
        case 'font':
          var st = getComputedStyle(node);
          return [st.fontFamily.split(',')[0].replace(/"/g, ''), parseFloat(st.fontSize),
                  st.fontWeight >= 600 ? 1 : 0, st.fontStyle === 'italic' ? 1 : 0].join('\n');
        case 'dialogFont':
          var a = getComputedStyle(node);
          var b = getComputedStyle(form.querySelector('.wl-client'));
          return a.font === b.font ? '1' : '';
        case 'textRoom':
          var text = WD.captionOf(node);
          var run = document.createRange();
          run.selectNodeContents(text);
          var r = run.getBoundingClientRect();
          var cs = getComputedStyle(node);
          var lineCount = WD.lines(node).split('\n').length;
          var height = lineCount * parseFloat(getComputedStyle(text).lineHeight);
          return [Math.ceil(r.width - 0.01), Math.ceil(height),
                  node.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight),
                  node.clientHeight - parseFloat(cs.paddingTop) - parseFloat(cs.paddingBottom)].join(' ');
        case 'lines': return WD.lines(node);
        case 'centred': return getComputedStyle(node).textAlign === 'center' ? '1' : '';
        case 'background': return getComputedStyle(c ? node : form.querySelector('.wl-client')).backgroundColor;
        case 'takesFocus': return node.tabIndex >= 0 ? '1' : '';
        case 'default': return node.classList.contains('wl-default') ? '1' : '';
        case 'drawnOver':
          var lower = WD.control(f, x);
          return node.parentElement === lower.parentElement &&
              (lower.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING) ? '1' : '';
        case 'textBoxCount': return String(form.querySelectorAll('.wl-client input').length);
        case 'focused':
          var active = document.activeElement;
          return active && active.dataset && active.dataset.name && form.contains(active)
              ? active.dataset.name : '';
        case 'messageBox':
          var box = WD.box();
          if (!box) return '';
          var buttons = box.querySelectorAll('.wl-message-buttons button');
          return [box.querySelector('.wl-caption').textContent,
                  box.querySelector('.wl-message-text').textContent,
                  box.querySelector('.wl-information') ? 'information' : '',
                  Array.prototype.map.call(buttons, function(b) { return b.dataset.answer || 'other'; }).join(','),
                  (box.querySelector('.wl-default') || {dataset: {}}).dataset.answer || ''].join('\u001f');
      }
      return '';
    },
    act: function(what, f, c, text, n) {
      var node = c ? WD.control(f, c) : WD.form(f);
      switch (what) {
        case 'click': node.click(); break;
        case 'activate':
          if (node.tagName === 'INPUT') node.focus();
          else node.click();
          break;
        case 'type':
          for (var ch of text) WD.edit(node, 'insertText', ch, null);
          break;
        case 'paste':
          var data = new DataTransfer();
          data.setData('text/plain', text);
          // A text box is handed the pasted text as the event's data too, as WebKit gives it
          // (its InputEvent takes no dataTransfer).
          WD.edit(node, 'insertFromPaste', text, data);
          break;
        case 'key':
          var at = c ? node : document.activeElement;
          if (text === 'Backspace') WD.edit(at, 'deleteContentBackward', null, null);
          else if (text === 'CtrlBackspace') WD.edit(at, 'deleteWordBackward', null, null);
          else if (text === 'Delete') WD.edit(at, 'deleteContentForward', null, null);
          else WD.key(at, text, text === ' ' ? 'Space' : text, false, false);
          break;
        case 'accessKey':
          var form = WD.form(f);
          var from = form.contains(document.activeElement) ? document.activeElement : form;
          WD.key(from, text, 'Key' + text.toUpperCase(), true, false);
          break;
        case 'focus': node.focus(); break;
        case 'select': node.setSelectionRange(n[0], n[1]); break;
        case 'setBoxText':
          node.value = text;
          node.dispatchEvent(new Event('input', {bubbles: true}));
          break;
        case 'close': WD.form(f).querySelector('.wl-close').click(); break;
        case 'move':
          node.style.left = n[0] + 'px';
          node.style.top = n[1] + 'px';
          break;
        case 'watchUnasked': WD.watchUnasked(text, n[0]); break;
        case 'awaiting': WD.awaited += n[0]; break;
        case 'answer':
          // A key that answers is typed by the harness, to whatever has the focus.
          var box = WD.box();
          WD.watchAnswer(box, text, n[0]);
          if (text === 'ok') box.querySelector('[data-answer=ok]').click();
          else if (text === 'cancel') box.querySelector('[data-answer=cancel]').click();
          else if (text === 'close') box.querySelector('.wl-close').click();
          break;
      }
    }
  },

  wd_ask__deps: ['$WD', 'malloc'],
  wd_ask: function(what, form, control, extra) {
    return WD.give(WD.ask(UTF8ToString(what), UTF8ToString(form), UTF8ToString(control),
                          UTF8ToString(extra)));
  },

  wd_act__deps: ['$WD'],
  wd_act: function(what, form, control, text, a, b) {
    WD.act(UTF8ToString(what), UTF8ToString(form), UTF8ToString(control), UTF8ToString(text), [a, b]);
  },

  // Whether the page's fonts are loaded, asking for them the first time: what the tests read of
  // the page's layout must be laid out in them.
  wd_fonts_loaded__deps: ['$WD'],
  wd_fonts_loaded: function() {
    if (!WD.fonts) {
      WD.fonts = 'loading';
      Promise.all(['400 16px "Times New Roman"', '700 16px "Times New Roman"',
                   'italic 700 16px "Times New Roman"', '400 11px "Wordlooms Sans"']
                      .map(function(face) { return document.fonts.load(face); }))
          .then(function() { WD.fonts = 'loaded'; });
    }
    return WD.fonts === 'loaded' ? 1 : 0;
  },

  // A key for the harness to type through the browser's input (run_test.py): it takes the
  // requests from window.wlTestKeys and counts those done in window.wlTestKeysDone.
  wd_keystroke: function(key, code, text, keyCode, modifiers, repeat) {
    var keys = window.wlTestKeys || (window.wlTestKeys = []);
    var request = (window.wlTestKeysAsked = (window.wlTestKeysAsked || 0) + 1);
    keys.push({request: request, key: UTF8ToString(key), code: UTF8ToString(code),
               text: UTF8ToString(text), keyCode: keyCode, modifiers: modifiers,
               repeat: !!repeat});
    return request;
  },
  wd_keystroke_done: function(request) {
    return (window.wlTestKeysDone || 0) >= request ? 1 : 0;
  },

  // A click for the harness to make through the browser's input, at the centre of the control in
  // the page's coordinates (run_test.py): the requests in window.wlTestClicks, those done counted
  // in window.wlTestClicksDone. 0 when the control is not on the page.
  wd_click_at__deps: ['$WD'],
  wd_click_at: function(form, control) {
    var node = WD.control(UTF8ToString(form), UTF8ToString(control));
    if (!node) return 0;
    node.scrollIntoView({block: 'nearest', inline: 'nearest'});
    var r = node.getBoundingClientRect();
    var clicks = window.wlTestClicks || (window.wlTestClicks = []);
    var request = (window.wlTestClicksAsked = (window.wlTestClicksAsked || 0) + 1);
    clicks.push({request: request, x: r.left + r.width / 2, y: r.top + r.height / 2});
    return request;
  },
  wd_click_done: function(request) {
    return (window.wlTestClicksDone || 0) >= request ? 1 : 0;
  },

  // Text for the harness to compose and commit through the browser's input-method channel
  // (run_test.py): the requests in window.wlTestCommits, the last one answered in
  // window.wlTestCommitted as its request and whether the engine could commit it.
  wd_commit: function(text) {
    var commits = window.wlTestCommits || (window.wlTestCommits = []);
    var request = (window.wlTestCommitsAsked = (window.wlTestCommitsAsked || 0) + 1);
    commits.push({request: request, text: UTF8ToString(text)});
    return request;
  },
  // 0 while not answered; 1 committed; 2 when the engine has no channel for it.
  wd_commit_done: function(request) {
    var done = window.wlTestCommitted;
    if (!done || done.request < request) return 0;
    return done.committed ? 1 : 2;
  },

  // What the harness (run_test.py) had done of a request, for a wait on it that ran out: whether
  // it had taken the request from the page's list named `requests`, and when it last looked.
  wd_harness_seen__deps: ['$WD'],
  wd_harness_seen: function(requests, request) {
    var waiting = (window[UTF8ToString(requests)] || []).some(function(r) {
      return r.request === request;
    });
    var looked = window.wlHarnessLooked;
    return WD.give('request ' + request + (waiting ? ' not yet taken by the harness'
                                                   : ' taken by the harness, not yet done') +
                   '; the harness last looked at the page ' +
                   (looked ? (Date.now() - looked) + ' ms before' : 'never'));
  },

  // The test program's end, for the harness that waits on the page.
  wd_finished: function(status) {
    window.wlTestStatus = status;
  }
});
