object ZfdForm1: TZfdForm
  Caption = 'روشهاي تشکيل سند دستمزد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
