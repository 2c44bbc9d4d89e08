object ZfdForm1: TZfdForm
  Caption = 'صورت مغايرتهاي ذخيره شده'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
