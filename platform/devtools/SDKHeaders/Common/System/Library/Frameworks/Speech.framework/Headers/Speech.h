/* Speech.h: speech recognition: the recogniser and the permission to use it, requests from audio files and live
 * audio, the tasks that recognise them, and their results: transcriptions, segments and voice analytics. */
#import <Speech/SFVoiceAnalytics.h>
#import <Speech/SFSpeechRecognitionMetadata.h>
#import <Speech/SFTranscriptionSegment.h>
#import <Speech/SFTranscription.h>
#import <Speech/SFSpeechRecognitionResult.h>
#import <Speech/SFSpeechRecognitionTaskHint.h>
#import <Speech/SFSpeechRecognitionRequest.h>
#import <Speech/SFSpeechRecognitionTask.h>
#import <Speech/SFSpeechRecognizer.h>
