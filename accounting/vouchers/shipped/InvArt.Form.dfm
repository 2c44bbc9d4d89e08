object ZfdForm1: TZfdForm
  Caption = 'سند انبار'
  ClientWidth = 780
  ClientHeight = 480
  XMLData = '<ZFD/>'
end
