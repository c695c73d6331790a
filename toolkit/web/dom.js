// The page side of the browser backend: it makes and changes elements as the C++ side asks, and
// queues what the player does for the C++ side's event loop to take; DOM handlers queue, and resume
// the waiting program, so that it keeps one stack. What cannot wait for the program is done here,
// by marks the program set: Tab's move (data-tab, data-tab-selects), which press of the mouse
// moves the focus (data-click-focus), and giving the focus back as a window or box closes.
mergeInto(LibraryManager.library, {
  $WL: {
    nodes: [null],
    free: [],
    queue: [],
    wake: null,
    canvas: null,
    // Whether the page came with the program's first window already written into it (see adopt),
    // until the program has started.
    prerendered: false,
    advances: {},
    font: '',
    // Event kinds, as dom.h numbers them.
    CLICK: 1, EDIT: 2, CLOSE: 3, ACCESS_KEY: 4, ESCAPE: 5, TASK: 6, BUTTON_KEY: 7,
    push: function(kind, target, a, b, c, text) {
      WL.queue.push([kind, target, a || 0, b || 0, c || 0, text || '']);
      if (WL.wake) WL.wake();
    },
    windowOf: function(node) {
      while (node && !(node.classList && node.classList.contains('wl-window'))) node = node.parentNode;
      return node;
    },
    // What an edit of a box inserts or deletes, in the numbers of dom.h's EditKind.
    edits: {
      insertText: 0, insertReplacementText: 0, insertFromPaste: 0, insertFromDrop: 0,
      insertFromYank: 0, insertLineBreak: -1, insertParagraph: -1,
      deleteContentBackward: 1, deleteWordBackward: 2, deleteSoftLineBackward: 2,
      deleteHardLineBackward: 2, deleteContentForward: 3, deleteWordForward: 4,
      deleteSoftLineForward: 4, deleteHardLineForward: 4, deleteByCut: 5, deleteByDrag: 5,
      deleteContent: 5, historyUndo: -1, historyRedo: -1
    },
    onBeforeInput: function(e) {
      var box = e.currentTarget;
      var kind = WL.edits[e.inputType];
      // Composing goes on in the box until it is committed (compositionend); a kind of edit not
      // in the table, or one the browser makes whatever the page says, is let happen, and the
      // input event after it reports the box's whole text.
      if (kind === undefined || !e.cancelable) return;
      e.preventDefault();
      if (kind < 0) return;
      var text = e.data;
      if (text == null && e.dataTransfer) text = e.dataTransfer.getData('text/plain');
      WL.pushEdit(box, kind, box.selectionStart, box.selectionEnd, text);
    },
    // An edit of the box from the selection the page shows; when an edit of the box is still
    // waiting for the program, the page does not show its outcome yet, and the program's own
    // selection is the one the edit began from (-1).
    pushEdit: function(box, kind, start, end, text) {
      var behind = WL.queue.some(function(e) { return e[0] === WL.EDIT && e[1] === box.wlId; });
      WL.push(WL.EDIT, box.wlId, kind, behind ? -1 : start, behind ? -1 : end, text);
    },
    onCompositionStart: function(e) {
      var box = e.currentTarget;
      box.wlComposedOver = [box.selectionStart, box.selectionEnd];
    },
    // The commit of an input method: an insertion of its text over what was selected when the
    // composition began.
    onCompositionEnd: function(e) {
      var box = e.currentTarget;
      var over = box.wlComposedOver || [box.selectionStart, box.selectionEnd];
      box.wlComposedOver = null;
      WL.pushEdit(box, 0, over[0], over[1], e.data || '');
    },
    onInput: function(e) {
      // What no beforeinput announced (a screen reader's new value, an edit the page let happen):
      // the box's whole text, for the C++ side to hold to the box's rule.
      if (e.isComposing || e.inputType === 'insertCompositionText') return;
      var box = e.currentTarget;
      WL.push(WL.EDIT, box.wlId, 6, 0, 0, box.value);
    },
    // Tab moves on at once, before any key after it arrives: to the window's next shown control in
    // the order the C++ side numbered them (data-tab), round from the last to the first.
    tab: function(win, backwards) {
      var order = Array.prototype.filter.call(win.querySelectorAll('[data-tab]'), function(c) {
        return !c.closest('[hidden]');
      }).sort(function(a, b) { return a.dataset.tab - b.dataset.tab; });
      if (!order.length) return;
      var at = order.indexOf(document.activeElement);
      var next = at < 0 ? (backwards ? order.length - 1 : 0)
                        : (at + (backwards ? order.length - 1 : 1)) % order.length;
      order[next].focus();
      // A box the program marked so has its letter selected when Tab reaches it.
      if (order[next].hasAttribute('data-tab-selects')) order[next].select();
    },
    // The element the page was served with that the program is now making as the next child of
    // `parent`, if it is of the tag and class asked for: the program takes it over as it stands, so
    // the menu painted before the program started is not drawn again. After the first element
    // that differs (a page from another build), the parent's children are all made afresh.
    adopt: function(parent, tag, cls) {
      if (!WL.prerendered || !(parent === WL.nodes[0] || parent.wlServed)) return null;
      var next = parent.wlNext === undefined ? parent.firstElementChild : parent.wlNext;
      while (next && !next.hasAttribute('data-pre')) next = next.nextElementSibling;
      if (!next || next.localName !== tag || next.className !== cls) {
        parent.wlNext = null;
        return null;
      }
      parent.wlNext = next.nextElementSibling;
      next.removeAttribute('data-pre');
      next.wlServed = true;
      return next;
    },
    onKeyDown: function(e) {
      var win = WL.windowOf(e.target);
      if (e.key === 'Tab' && win) {
        e.preventDefault();
        WL.tab(win, e.shiftKey);
      } else if (e.altKey && !e.ctrlKey && !e.metaKey && /^Key[A-Z]$/.test(e.code)) {
        e.preventDefault();
        var target = win || document.querySelector('.wl-window:not([inert]):not([hidden])');
        if (target)
          WL.push(WL.ACCESS_KEY, target.wlId, e.code.charCodeAt(3) + 32, e.repeat ? 1 : 0);
      } else if ((e.key === 'Backspace' || e.key === 'Delete') && e.target.tagName === 'INPUT' &&
                 !e.altKey && !e.metaKey && WL.queue.some(function(q) {
                   return q[0] === WL.EDIT && q[1] === e.target.wlId;
                 })) {
        // The box still shows what it held before an edit the program has yet to take, and an
        // engine (WebKit) announces no deletion from a box it shows empty: reported from here.
        e.preventDefault();
        var word = e.ctrlKey ? 1 : 0;
        WL.pushEdit(e.target, (e.key === 'Backspace' ? 1 : 3) + word, -1, -1, null);
      } else if (e.key === 'Escape' && win) {
        WL.push(WL.ESCAPE, win.wlId, 0, e.repeat ? 1 : 0);
      } else if ((e.key === 'Enter' || e.key === ' ') && win && e.target.tagName === 'BUTTON' &&
                 !e.altKey && !e.ctrlKey && !e.metaKey) {
        // A button, a form's or a message box's, is pressed by the program's key rule, not by the
        // browser: a held key presses it once, and every engine presses it alike.
        e.preventDefault();
        WL.push(WL.BUTTON_KEY, win.wlId, e.key === 'Enter' ? 1 : 2, e.repeat ? 1 : 0);
      }
    }
  },

  wl_init__deps: ['$WL'],
  wl_init: function() {
    WL.nodes[0] = document.getElementById('screen');
    WL.prerendered = WL.nodes[0].querySelector('[data-pre]') !== null;
    WL.canvas = document.createElement('canvas').getContext('2d');
    document.addEventListener('keydown', WL.onKeyDown);
    // A press of the mouse, or a touch, moves the focus only to a control the program marked as
    // taking it so, in a window that takes input; anywhere else the focus stays where it was.
    document.addEventListener('mousedown', function(e) {
      var target = e.target.closest && e.target.closest('[data-click-focus]');
      if (!target || target.closest('[inert]')) e.preventDefault();
    }, true);
    // Each window keeps the control that last had the focus, for when it is shown again.
    document.addEventListener('focusin', function(e) {
      var win = WL.windowOf(e.target);
      if (win) win.wlLastFocus = e.target;
    });
  },

  // Gives the focus back to the window's control that last had it; 0 if there is none to take it.
  wl_restore_focus__deps: ['$WL'],
  wl_restore_focus: function(id) {
    var last = WL.nodes[id].wlLastFocus;
    if (!last || !last.isConnected || last.closest('[hidden]')) return 0;
    last.focus();
    return document.activeElement === last ? 1 : 0;
  },

  // The control that has the focus as a modal window or box comes up is the one to give it back to
  // when it ends; kept as the element itself, which no later element can take the place of.
  wl_keep_opener__deps: ['$WL'],
  wl_keep_opener: function(id) {
    var opener = document.activeElement;
    WL.nodes[id].wlOpener = opener;
    // Its window keeps it too, should the opener's own window be the one to get the focus back:
    // a browser whose window is not the system's focus fires no focusin to note it by.
    var win = WL.windowOf(opener);
    if (win) win.wlLastFocus = opener;
  },
  wl_opener_shown__deps: ['$WL'],
  wl_opener_shown: function(id) {
    var opener = WL.nodes[id].wlOpener;
    return opener && opener !== document.body && opener.isConnected &&
        !opener.closest('[hidden], [inert]') ? 1 : 0;
  },
  wl_focus_opener__deps: ['$WL'],
  wl_focus_opener: function(id) {
    var top = WL.nodes[id];
    top.wlOpener.focus({preventScroll: true});
    top.wlOpener = null;
  },
  wl_focused_outside__deps: ['$WL'],
  wl_focused_outside: function(id) {
    var active = document.activeElement;
    return active && active !== document.body && !WL.nodes[id].contains(active) ? 1 : 0;
  },
  wl_window_beneath__deps: ['$WL'],
  wl_window_beneath: function(id) {
    var beneath = null;
    document.querySelectorAll('.wl-window').forEach(function(w) {
      if (w === WL.nodes[id] || w.hidden || w.inert || !w.wlId) return;
      if (!beneath || Number(w.style.zIndex) > Number(beneath.style.zIndex)) beneath = w;
    });
    return beneath ? beneath.wlId : 0;
  },

  // The program is up: whatever of the page's prerendered window it did not take over goes.
  wl_started__deps: ['$WL'],
  wl_started: function() {
    if (!WL.prerendered) return;
    WL.prerendered = false;
    WL.nodes[0].querySelectorAll('[data-pre]').forEach(function(node) { node.remove(); });
  },

  // The part of the page's address after '#': a link to a wordloom carries it there.
  wl_fragment__deps: ['malloc'],
  wl_fragment: function() {
    var fragment = location.hash.slice(1);
    var size = lengthBytesUTF8(fragment) + 1;
    var text = _malloc(size);
    stringToUTF8(fragment, text, size);
    return text;
  },

  // Waits until an event is queued or `ms` pass, letting the browser paint and take input.
  wl_wait__deps: ['$WL'],
  wl_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var timer = 0;
      var finish = function() {
        if (done) return;
        done = true;
        WL.wake = null;
        clearTimeout(timer);
        wakeUp();
      };
      timer = setTimeout(finish, WL.queue.length ? 0 : ms);
      // An event resumes the program at once, inside the handler that queued it: what it changes
      // is drawn in the frame that follows the input, not one later. Only a handler that runs
      // while the program waits can call this: while it runs, nothing is set to wake it.
      WL.wake = finish;
    });
  },

  wl_queued__deps: ['$WL'],
  wl_queued: function() {
    return WL.queue.length;
  },

  // Takes the next event: its kind, target and three numbers into `fields`, its text as a new
  // string the caller frees. Returns 0 when none waits.
  wl_take_event__deps: ['$WL', 'malloc'],
  wl_take_event: function(fields) {
    var e = WL.queue.shift();
    if (!e) return 0;
    for (var i = 0; i < 5; ++i) HEAP32[(fields >> 2) + i] = e[i];
    var size = lengthBytesUTF8(e[5]) + 1;
    var text = _malloc(size);
    stringToUTF8(e[5], text, size);
    return text;
  },

  // Queues the program's own task number `n`, behind the events queued before it.
  wl_post__deps: ['$WL'],
  wl_post: function(n) {
    WL.push(WL.TASK, 0, n);
  },

  wl_create__deps: ['$WL'],
  wl_create: function(parent, tag, cls) {
    tag = UTF8ToString(tag);
    cls = UTF8ToString(cls);
    var node = WL.adopt(WL.nodes[parent], tag, cls);
    if (!node) {
      node = document.createElement(tag);
      node.className = cls;
      WL.nodes[parent].appendChild(node);
    }
    var id = WL.free.length ? WL.free.pop() : WL.nodes.length;
    node.wlId = id;
    WL.nodes[id] = node;
    if (node.tagName === 'INPUT') {
      node.addEventListener('beforeinput', WL.onBeforeInput);
      node.addEventListener('input', WL.onInput);
      node.addEventListener('compositionstart', WL.onCompositionStart);
      node.addEventListener('compositionend', WL.onCompositionEnd);
    }
    return id;
  },

  // Removes the element, and forgets it and every element inside it.
  wl_remove__deps: ['$WL'],
  wl_remove: function(id) {
    var node = WL.nodes[id];
    node.remove();
    var forget = function(n) {
      if (n.wlId) {
        WL.nodes[n.wlId] = null;
        WL.free.push(n.wlId);
      }
      for (var c = n.firstChild; c; c = c.nextSibling) forget(c);
    };
    forget(node);
    WL.queue = WL.queue.filter(function(e) { return e[1] === 0 || WL.nodes[e[1]] != null; });
  },

  // Queues a click whenever the element is clicked, by mouse, keys or a screen reader's action.
  wl_listen_clicks__deps: ['$WL'],
  wl_listen_clicks: function(id, kind) {
    WL.nodes[id].addEventListener('click', function(e) {
      e.preventDefault();
      WL.push(kind, id);
    });
  },

  wl_style__deps: ['$WL'],
  wl_style: function(id, property, value) {
    WL.nodes[id].style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  wl_style_text__deps: ['$WL'],
  wl_style_text: function(id, declarations) {
    WL.nodes[id].style.cssText += UTF8ToString(declarations);
  },

  // Sets the attribute, or removes it when `value` is null.
  wl_attr__deps: ['$WL'],
  wl_attr: function(id, name, value) {
    if (value) WL.nodes[id].setAttribute(UTF8ToString(name), UTF8ToString(value));
    else WL.nodes[id].removeAttribute(UTF8ToString(name));
  },

  wl_text__deps: ['$WL'],
  wl_text: function(id, text) {
    var value = UTF8ToString(text);
    if (WL.nodes[id].textContent !== value) WL.nodes[id].textContent = value;
  },

  // A caption in lines, each break a '\n' after the blanks it takes: those are kept, unseen, so
  // that the caption reads whole. The character at UTF-16 index `mark` is underlined as the access
  // key's, unless `mark` is negative.
  wl_caption__deps: ['$WL'],
  wl_caption: function(id, text, mark) {
    var shown = WL.nodes[id];
    // While the program starts, a caption it took over from the served page is written aside and
    // kept if it is the same.
    var node = WL.prerendered && shown.wlServed ? shown.cloneNode(false) : shown;
    var s = UTF8ToString(text);
    node.textContent = '';
    var parts = [];
    var at = 0;
    s.replace(/ +\n/g, function(blanks, where) {
      parts.push([s.slice(at, where), false], [blanks.slice(0, -1), true], ['\n', false]);
      at = where + blanks.length;
    });
    parts.push([s.slice(at), false]);
    var offset = 0;
    parts.forEach(function(part) {
      var piece = part[0];
      var start = offset;
      offset += piece.length;
      if (part[1]) {
        var unseen = document.createElement('span');
        unseen.className = 'wl-blank';
        unseen.textContent = piece;
        node.append(unseen);
      } else if (mark >= start && mark < offset) {
        var u = document.createElement('u');
        u.textContent = piece.substr(mark - start, 1);
        node.append(piece.slice(0, mark - start), u, piece.slice(mark - start + 1));
      } else if (piece) {
        node.append(piece);
      }
    });
    if (node !== shown && node.innerHTML !== shown.innerHTML) {
      shown.replaceChildren.apply(shown, node.childNodes);
    }
  },

  wl_focus__deps: ['$WL'],
  wl_focus: function(id) {
    WL.nodes[id].focus({preventScroll: true});
  },

  // The element inside `id` that has the focus, or 0.
  wl_focused_in__deps: ['$WL'],
  wl_focused_in: function(id) {
    var active = document.activeElement;
    return active && active !== WL.nodes[id] && WL.nodes[id].contains(active) ? active.wlId : 0;
  },

  wl_box_set__deps: ['$WL'],
  wl_box_set: function(id, text, start, end) {
    var box = WL.nodes[id];
    var value = UTF8ToString(text);
    if (box.value !== value) box.value = value;
    if (start >= 0) box.setSelectionRange(start, end);
  },

  // The width of a run of text in a CSS font, for characters the page's fonts do not hold: each
  // character's advance in whole pixels, as the hinted desktop fonts measure.
  wl_measure__deps: ['$WL'],
  wl_measure: function(font, text) {
    var css = UTF8ToString(font);
    var advances = WL.advances[css] || (WL.advances[css] = {});
    var width = 0;
    for (var ch of UTF8ToString(text)) {
      if (advances[ch] === undefined) {
        if (WL.font !== css) WL.canvas.font = WL.font = css;
        advances[ch] = Math.round(WL.canvas.measureText(ch).width);
      }
      width += advances[ch];
    }
    return width;
  },
  wl_font_extent__deps: ['$WL'],
  wl_font_extent: function(font, descent) {
    WL.canvas.font = UTF8ToString(font);
    var m = WL.canvas.measureText('Hg');
    return descent ? m.fontBoundingBoxDescent : m.fontBoundingBoxAscent;
  },

  // Draws `width` by `height` RGBA pixels on the canvas element, stretched without smoothing.
  wl_pixels__deps: ['$WL'],
  wl_pixels: function(id, width, height, rgba) {
    var canvas = WL.nodes[id];
    canvas.width = width;
    canvas.height = height;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)),
                              width, height);
    canvas.getContext('2d').putImageData(image, 0, 0);
  },

  // The program has ended: the page says so and offers to start it again.
  wl_ended__deps: ['$WL'],
  wl_ended: function() {
    var screen = WL.nodes[0];
    screen.textContent = '';
    var note = document.createElement('div');
    note.className = 'wl-ended';
    var text = document.createElement('p');
    text.textContent = 'The game has ended.';
    var again = document.createElement('button');
    again.textContent = 'Play again';
    again.addEventListener('click', function() { location.reload(); });
    note.append(text, again);
    screen.append(note);
    again.focus();
  }
});
