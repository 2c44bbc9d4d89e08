object ZfdForm1: TZfdForm
  Caption = 'روش تشکيل سند دستمزد'
  ClientWidth = 520
  ClientHeight = 260
  XMLData = '<ZFD/>'
end
