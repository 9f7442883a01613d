// The words of the page around the game (its loading screen, its buttons, its errors), in
// each of the game's languages; the game's own texts are in its content folder.
'use strict';
window.FryWords = {
  en: {exportSave: 'Export save', importSave: 'Import save', notASave: 'This file is not a FryShop save:',
       noWebAssembly: 'This browser cannot run FryShop (it needs WebAssembly).', loading: 'Loading…',
       stopped: 'FryShop stopped:',
       notLoaded: 'FryShop could not be loaded. Check the connection and reload the page.',
       updated: 'FryShop has been updated.'},
  ko: {exportSave: '세이브 내보내기', importSave: '세이브 가져오기', notASave: '이 파일은 FryShop 세이브가 아닙니다:',
       noWebAssembly: '이 브라우저에서는 FryShop을 실행할 수 없습니다 (WebAssembly가 필요합니다).', loading: '불러오는 중…',
       stopped: 'FryShop이 멈췄습니다:',
       notLoaded: 'FryShop을 불러오지 못했습니다. 연결을 확인하고 페이지를 새로 고치세요.',
       updated: 'FryShop이 업데이트되었습니다.'},
};
