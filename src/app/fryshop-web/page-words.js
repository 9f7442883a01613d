// The words of the page around the game (its loading notice, its buttons, its errors), in
// each of the game's languages; the game's own texts are in its content folder.
'use strict';
window.FryWords = {
  en: {exportSave: 'Export save', importSave: 'Import save', notASave: 'This file is not a FryShop save:',
       noWebAssembly: 'This browser cannot run FryShop (it needs WebAssembly).', loading: 'Loading…',
       stopped: 'FryShop stopped:'},
  ko: {exportSave: '세이브 내보내기', importSave: '세이브 가져오기', notASave: '이 파일은 FryShop 세이브가 아닙니다:',
       noWebAssembly: '이 브라우저에서는 FryShop을 실행할 수 없습니다 (WebAssembly가 필요합니다).', loading: '불러오는 중…',
       stopped: 'FryShop이 멈췄습니다:'},
};
